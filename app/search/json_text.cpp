// JsonString over the text model's character decoding.
#include "app/search/json_text.h"

#include <cstdio>

#include "puzzle/text.h"

namespace vowlix::search {

// Walks the text one decoded character at a time and appends either an escape or the character's
// own bytes between the quotes.
std::string JsonString(std::string_view text)
{
    std::string json;
    json.reserve(text.size() + 2);
    json += '"';
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const Char c = NextChar(text, pos);
        if (c >= kInvalidByte) {
            json += "\\ufffd";
        } else if (c == '"' || c == '\\') {
            json += '\\';
            json += static_cast<char>(c);
        } else if (c == '\n') {
            json += "\\n";
        } else if (c == '\r') {
            json += "\\r";
        } else if (c == '\t') {
            json += "\\t";
        } else if (c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            json += escape;
        } else {
            // NextChar has moved pos past the character, so start to pos spans its original bytes.
            json.append(text.substr(start, pos - start));
        }
    }
    json += '"';
    return json;
}

}  // namespace vowlix::search
