// The text model: UTF-8 strings read as characters, and the few text
// operations the rules need.
//
// A character is one Unicode code point; a byte that does not belong to a
// valid UTF-8 sequence is a character of its own, so any byte string can be
// read and nothing is ever rejected. Upper-casing changes a-z only, and a
// blank is U+0020 only. Neither byte ever occurs inside a multi-byte
// sequence, so both work byte by byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vowlix {

// A decoded character: a code point (0 to 0x10FFFF), or kInvalidByte plus
// the value of a byte that is not part of valid UTF-8.
using Char = std::uint32_t;
inline constexpr Char kInvalidByte = 0x110000;
inline constexpr Char kBlank = 0x20;

// Decodes the character that starts at `pos` (pos < text.size()) and moves
// `pos` past it.
inline Char NextChar(std::string_view text, std::size_t& pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t length = 0;
    Char cp = 0;
    Char minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1Fu;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0Fu;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07u;
        minimum = 0x10000;
    }
    if (length == 0 || text.size() - pos < length) {
        ++pos;
        return kInvalidByte + lead;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(pos + i);
        if ((next & 0xC0u) != 0x80u) {
            ++pos;
            return kInvalidByte + lead;
        }
        cp = (cp << 6) | (next & 0x3Fu);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return kInvalidByte + lead;
    }
    pos += length;
    return cp;
}

// `text` with a-z turned into A-Z and every other byte unchanged.
std::string UpperCased(std::string_view text);

// Upper-cases one character: a-z only.
constexpr Char UpperChar(Char c) { return (c >= 'a' && c <= 'z') ? c - ('a' - 'A') : c; }

}  // namespace vowlix
