// Reading a phrase into its characters, words and distinct characters. An
// ASCII phrase is read byte by byte with no branch per byte; any other is
// brought into NFC where it may need it and decoded.
#include "puzzle/phrase_chars.h"

#include <algorithm>

#include "puzzle/nfc.h"

namespace vowlix {

const PhraseChars& PhraseReader::Read(std::string_view phrase)
{
    Clear();
    Reserve(phrase.size());
    if (!ReadAscii(phrase)) {
        // Read again the decoding way, in NFC where it may not be; the
        // buffers take as many characters as the NFC form has bytes.
        Clear();
        if (MayNeedNfc(phrase) && nfc_.ToNfc(phrase, normalised_)) {
            phrase = normalised_;
            Reserve(phrase.size());
        }
        ReadDecoded(phrase);
    }
    return read_;
}

void PhraseReader::Clear()
{
    read_.others.clear();
    read_.asciiSeen = {};
}

void PhraseReader::Reserve(std::size_t size)
{
    chars_.Reserve(size);
    // A word ends at most once per blank, and once at the end.
    wordEnds_.Reserve(size + 2)[0] = 0;
}

namespace {

// Per byte: the character ApplyRule reads for it (a-z upper-cased), and its
// bit in each word of PhraseChars::asciiSeen (none for a blank). Bytes from
// 0x80 up are never read from these: their line is decoded instead.
struct AsciiTables {
    std::array<std::uint8_t, 256> upper{};
    std::array<std::uint64_t, 256> low{};
    std::array<std::uint64_t, 256> high{};
};

constexpr AsciiTables MakeAsciiTables()
{
    AsciiTables t;
    for (unsigned b = 0; b < 256; ++b) {
        const Char c = UpperChar(b);
        t.upper[b] = static_cast<std::uint8_t>(c);
        if (c == kBlank || c >= 0x80) continue;
        (c < 64 ? t.low : t.high)[b] = std::uint64_t{1} << (c & 63);
    }
    return t;
}

constexpr AsciiTables kAscii = MakeAsciiTables();

}  // namespace

bool PhraseReader::ReadAscii(std::string_view phrase)
{
    Char* const out = chars_.data();
    std::size_t* const ends = wordEnds_.data() + 1;
    std::size_t n = 0;       // characters so far
    std::size_t blanks = 0;  // blanks so far
    unsigned any = 0;
    std::uint64_t seenLow = 0, seenHigh = 0;  // the two words of asciiSeen, in registers
    // Each byte is written whatever it is and kept only when it is no
    // blank; each blank notes where it stands among the characters, and the
    // words are made from those notes afterwards. No branch per byte.
    for (const char byte : phrase) {
        const auto b = static_cast<unsigned char>(byte);
        any |= b;
        const Char c = kAscii.upper[b];
        const bool blank = c == kBlank;
        out[n] = c;
        ends[blanks] = n;
        blanks += blank;
        n += !blank;
        seenLow |= kAscii.low[b];
        seenHigh |= kAscii.high[b];
    }
    if (any >= 0x80) return false;
    read_.asciiSeen = {seenLow, seenHigh};
    // A word ends at a blank, or the end, with a character since the last.
    ends[blanks++] = n;
    std::size_t words = 0;
    for (std::size_t i = 0; i < blanks; ++i) {
        if (ends[i] != ends[static_cast<std::ptrdiff_t>(words) - 1]) ends[words++] = ends[i];
    }
    read_.chars = std::span<const Char>(out, n);
    read_.wordEnds = std::span<const std::size_t>(ends, words);
    return true;
}

void PhraseReader::ReadDecoded(std::string_view phrase)
{
    Char* const out = chars_.data();
    std::size_t* const ends = wordEnds_.data() + 1;
    std::size_t n = 0;
    std::size_t words = 0;
    wide_.clear();
    for (std::size_t pos = 0; pos < phrase.size();) {
        const Char c = UpperChar(NextChar(phrase, pos));
        if (c == kBlank) {
            if (n != ends[static_cast<std::ptrdiff_t>(words) - 1]) ends[words++] = n;
            continue;
        }
        out[n++] = c;
        if (c < 0x80) {
            read_.asciiSeen[c >> 6] |= std::uint64_t{1} << (c & 63);
        } else {
            wide_.push_back(c);
        }
    }
    if (n != ends[static_cast<std::ptrdiff_t>(words) - 1]) ends[words++] = n;
    read_.chars = std::span<const Char>(out, n);
    read_.wordEnds = std::span<const std::size_t>(ends, words);
    // Sorting keeps a long line of distinct characters from taking time
    // that grows with the square of its length.
    std::sort(wide_.begin(), wide_.end());
    for (std::size_t i = 0; i < wide_.size();) {
        std::size_t j = i;
        while (j < wide_.size() && wide_[j] == wide_[i]) ++j;
        read_.others.emplace_back(wide_[i], j - i);
        i = j;
    }
}

}  // namespace vowlix
