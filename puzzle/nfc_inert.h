// The characters from U+0300 to U+07FF that NFC leaves as they stand beside
// any character below U+0800 that it also leaves: assigned, of combining
// class 0, their own NFC form, and never the second of a composed pair. A
// text of such characters and those below U+0300 is in NFC, which lets the
// search's block pass read Greek, Cyrillic, Hebrew, Arabic and the like
// without the normaliser. Normalisation is stable for assigned characters;
// one assigned since is left out, so it goes to the normaliser. Made with
// tools/nfc-inert-table; the tests hold it against the system normaliser.
#pragma once

#include <array>
#include <cstdint>

namespace vowlix {

// Bit c % 64 of word (c - 0x300) / 64: character c is one of them.
inline constexpr std::array<std::uint64_t, 20> kNfcInertFrom0300 = {
    0x0000000000000000, 0xbcef000000008000,  // U+0300
    0xfffffffbffffd770, 0xffffffffffffffff,  // U+0380
    0xffffffffffffffff, 0xffffffffffffffff,  // U+0400
    0xffffffffffffff07, 0xffffffffffffffff,  // U+0480
    0xfffeffffffffffff, 0xfffffffffe7fffff,  // U+0500
    0x400000000000e7ff, 0x001f87ffffff0049,  // U+0580
    0xfffffffff800ffff, 0xfffeffff000007ff,  // U+0600
    0xffffffffffffffff, 0xffffc260603fffff,  // U+0680
    0x0000fffffffdbfff, 0xffffffffffffe000,  // U+0700
    0x0003ffffffffffff, 0xc7f007ffffffffff,  // U+0780
};

// True for a character below U+0300, or one of the table's.
constexpr bool IsNfcInert(std::uint32_t c)
{
    if (c < 0x300) return true;
    if (c >= 0x800) return false;
    return ((kNfcInertFrom0300[(c - 0x300) / 64] >> (c % 64)) & 1) != 0;
}

}  // namespace vowlix
