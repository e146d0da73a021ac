// Test helper: a text with control and non-ASCII bytes written as \xNN.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace vowlix {

inline std::string Escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            out += c;
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        }
    }
    return out;
}

}  // namespace vowlix
