// The NFC normaliser on Windows: NormalizeString of kernel32 (Vista and
// later), which works on UTF-16.
#include <windows.h>

#include <vector>

#include "puzzle/nfc.h"
#include "puzzle/text.h"

namespace vowlix {
namespace {

// `text` in UTF-16; a byte that is not UTF-8 becomes U+FFFD.
void AppendUtf16(std::string_view text, std::vector<wchar_t>& out)
{
    out.clear();
    for (std::size_t pos = 0; pos < text.size();) {
        const Char c = NextChar(text, pos);
        if (c >= kInvalidByte) {
            out.push_back(static_cast<wchar_t>(0xFFFD));
        } else if (c < 0x10000) {
            out.push_back(static_cast<wchar_t>(c));
        } else {
            out.push_back(static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10)));
            out.push_back(static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        }
    }
}

void AppendUtf8(const wchar_t* text, std::size_t size, std::string& out)
{
    for (std::size_t i = 0; i < size; ++i) {
        Char c = static_cast<std::uint16_t>(text[i]);
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < size) {
            const Char low = static_cast<std::uint16_t>(text[i + 1]);
            if (low >= 0xDC00 && low < 0xE000) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
}

}  // namespace

bool IsNfcText(std::string_view text)
{
    thread_local std::vector<wchar_t> source;
    AppendUtf16(text, source);
    return IsNormalizedString(NormalizationC, source.data(), static_cast<int>(source.size())) != FALSE;
}

void AppendNfcOfValidRun(std::string_view run, std::string& out)
{
    thread_local std::vector<wchar_t> source;
    thread_local std::vector<wchar_t> normalised;
    AppendUtf16(run, source);
    const int size = static_cast<int>(source.size());
    if (IsNormalizedString(NormalizationC, source.data(), size)) {
        out.append(run);
        return;
    }
    // The first call gives an estimate of the size; should it fall short,
    // the buffer grows and the call is made again.
    int capacity = NormalizeString(NormalizationC, source.data(), size, nullptr, 0);
    for (int attempt = 0; attempt < 4 && capacity > 0; ++attempt) {
        normalised.resize(static_cast<std::size_t>(capacity));
        const int written = NormalizeString(NormalizationC, source.data(), size, normalised.data(), capacity);
        if (written > 0) {
            AppendUtf8(normalised.data(), static_cast<std::size_t>(written), out);
            return;
        }
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) break;
        capacity *= 2;
    }
    // The system could not normalise it: the text is read as typed.
    out.append(run);
}

}  // namespace vowlix
