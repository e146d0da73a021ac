// Showing control characters and stray bytes as escapes.
#include "puzzle/visible_text.h"

#include "puzzle/text.h"

namespace vowlix {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

void AppendHexByte(unsigned char b, std::string& out)
{
    out += kHex[b >> 4];
    out += kHex[b & 0xF];
}

}  // namespace

std::string VisibleText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The bytes of one valid UTF-8 character, or 0 for a stray byte.
        std::size_t next = i;
        const bool valid = NextChar(text, next) < kInvalidByte;
        const std::size_t length = valid ? next - i : 0;
        if (b >= 0x20 && b != 0x7F && length == 1) {
            out += text[i++];
            continue;
        }
        // U+0080-U+009F are C2 80 to C2 9F.
        if (length == 2 && b == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
            out += "\\u00";
            AppendHexByte(static_cast<unsigned char>(text[i + 1]), out);
        } else if (length > 1) {
            out.append(text.substr(i, length));
        } else if (b == '\r') {
            out += "\\r";
        } else if (b == '\n') {
            out += "\\n";
        } else if (b == '\t') {
            out += "\\t";
        } else if (b == 0) {
            out += "\\0";
        } else {
            out += "\\x";
            AppendHexByte(b, out);
        }
        i += length == 0 ? 1 : length;
    }
    return out;
}

}  // namespace vowlix
