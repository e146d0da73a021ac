// Characters as UTF-8.
#include "puzzle/char_text.h"

namespace vowlix {

void AppendCharText(Char c, std::string& out)
{
    // Tested first: a value from kInvalidByte up would otherwise reach a branch below and be
    // encoded as a character instead of giving its one raw byte back.
    if (c >= kInvalidByte) {
        out += static_cast<char>(c - kInvalidByte);
    } else if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // For U+00E9, the top bits 3 give 0xC3 and the low six bits 0x29 give 0xA9.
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

// Empty for no characters; with invalid bytes among them, the result may not be valid UTF-8.
std::string CharsText(const std::vector<Char>& chars)
{
    std::string text;
    for (const Char c : chars) AppendCharText(c, text);
    return text;
}

}  // namespace vowlix
