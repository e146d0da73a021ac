// Finding a text's encoding and reading it as UTF-8.
#include "platform/text_encoding.h"

#include <cstdint>
#include <cstring>

namespace vowlix {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";
constexpr char32_t kReplacement = 0xFFFD;

// Windows-1252's 0x80-0x9F; the rest of its bytes are Latin-1's code points.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The UTF-8 length of code point `c`.
std::size_t Utf8Length(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

// Writes `c` as UTF-8 at `out`; the byte after it.
char* PutUtf8(char32_t c, char* out)
{
    if (c < 0x80) {
        *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *out++ = static_cast<char>(0xC0 | (c >> 6));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (c >> 12));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (c >> 18));
        *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

char32_t FromWindows1252(unsigned char b) { return b >= 0x80 && b < 0xA0 ? char32_t{kWindows1252High[b - 0x80]} : b; }

// Calls `emit` with each code point of UTF-16 `bytes`.
template <class Emit>
void ForEachUtf16(std::string_view bytes, bool bigEndian, Emit emit)
{
    const auto unit = [&](std::size_t i) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
    };
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        const char32_t c = unit(i);
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                emit(0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        emit(c >= 0xD800 && c < 0xE000 ? kReplacement : c);
    }
    if (i < bytes.size()) emit(kReplacement);
}

// Calls `ascii` with each run of ASCII bytes of Windows-1252 `bytes`, eight
// bytes at a time, and `emit` with the code point of every other byte.
template <class Ascii, class Emit>
void ForEachWindows1252(std::string_view bytes, Ascii ascii, Emit emit)
{
    std::size_t run = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        std::uint64_t word;
        if (bytes.size() - i >= 8 && (std::memcpy(&word, bytes.data() + i, 8), word & 0x8080808080808080u) == 0) {
            i += 8;
            continue;
        }
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        ascii(bytes.substr(run, i - run));
        emit(FromWindows1252(b));
        run = ++i;
    }
    ascii(bytes.substr(run));
}

// Two passes, one to measure and one to write: the text is made once, at
// its size, for lists of any length. `forEach` calls its first argument
// with runs of ASCII, its second with code points.
template <class ForEach>
std::string Decoded(ForEach forEach)
{
    std::size_t size = 0;
    forEach([&](std::string_view run) { size += run.size(); }, [&](char32_t c) { size += Utf8Length(c); });
    std::string out(size, '\0');
    char* at = out.data();
    forEach(
        [&](std::string_view run) {
            if (run.empty()) return;
            std::memcpy(at, run.data(), run.size());
            at += run.size();
        },
        [&](char32_t c) { at = PutUtf8(c, at); });
    return out;
}

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

std::size_t Utf8SequenceLength(std::string_view text)
{
    if (text.empty()) return 0;
    const auto b0 = static_cast<unsigned char>(text[0]);
    if (b0 < 0x80) return 1;
    // The second byte's range depends on the first: it rules out overlong
    // forms (E0, F0), surrogates (ED) and code points past U+10FFFF (F4).
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        if (b0 == 0xE0) low = 0xA0;
        if (b0 == 0xED) high = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        if (b0 == 0xF0) low = 0x90;
        if (b0 == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    const auto b1 = static_cast<unsigned char>(text[1]);
    if (b1 < low || b1 > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[i]))) return 0;
    }
    return length;
}

bool IsValidUtf8(std::string_view text)
{
    // Word lists are mostly ASCII: eight bytes at a time while they are.
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end) {
        if (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            if ((word & 0x8080808080808080u) == 0) {
                p += 8;
                continue;
            }
        }
        const std::size_t length = Utf8SequenceLength({p, static_cast<std::size_t>(end - p)});
        if (length == 0) return false;
        p += length;
    }
    return true;
}

// An empty view may hold no pointer at all, which memchr must not be given.
bool HoldsNul(std::string_view text) { return !text.empty() && std::memchr(text.data(), 0, text.size()) != nullptr; }

FoundEncoding FindEncoding(std::string_view bytes, EncodingChoice choice, bool binaryAsIs)
{
    // Only a detection without a byte order mark reads the bytes.
    ByteFacts facts;
    if (choice == EncodingChoice::Detect && !bytes.starts_with(kUtf8Mark) && !bytes.starts_with(kUtf16LeMark) &&
        !bytes.starts_with(kUtf16BeMark)) {
        facts.validUtf8 = IsValidUtf8(bytes);
        facts.holdsNul = !facts.validUtf8 && binaryAsIs && HoldsNul(bytes);
    }
    return FindEncoding(bytes, choice, binaryAsIs, facts);
}

FoundEncoding FindEncoding(std::string_view bytes, EncodingChoice choice, bool binaryAsIs, const ByteFacts& facts)
{
    const bool utf8Mark = bytes.starts_with(kUtf8Mark);
    const bool leMark = bytes.starts_with(kUtf16LeMark);
    const bool beMark = bytes.starts_with(kUtf16BeMark);
    switch (choice) {
        case EncodingChoice::Utf8:
            return {TextEncoding::Utf8, utf8Mark ? kUtf8Mark.size() : 0, false};
        case EncodingChoice::Windows1252:
            return {TextEncoding::Windows1252, 0, false};
        case EncodingChoice::Utf16:
            if (beMark) return {TextEncoding::Utf16Be, kUtf16BeMark.size(), false};
            return {TextEncoding::Utf16Le, leMark ? kUtf16LeMark.size() : 0, false};
        case EncodingChoice::Detect:
            break;
    }
    if (utf8Mark) return {TextEncoding::Utf8, kUtf8Mark.size(), false};
    if (leMark) return {TextEncoding::Utf16Le, kUtf16LeMark.size(), false};
    if (beMark) return {TextEncoding::Utf16Be, kUtf16BeMark.size(), false};
    if (facts.validUtf8 || (binaryAsIs && facts.holdsNul)) return {};
    return {TextEncoding::Windows1252, 0, true};
}

std::string DecodeToUtf8(std::string_view bytes, TextEncoding encoding)
{
    switch (encoding) {
        case TextEncoding::Utf8:
            break;
        case TextEncoding::Windows1252:
            return Decoded([&](auto ascii, auto emit) { ForEachWindows1252(bytes, ascii, emit); });
        case TextEncoding::Utf16Le:
        case TextEncoding::Utf16Be:
            return Decoded([&](auto, auto emit) { ForEachUtf16(bytes, encoding == TextEncoding::Utf16Be, emit); });
    }
    return std::string(bytes);
}

}  // namespace vowlix
