// Word lists as people save them, read as UTF-8: UTF-8 with or without a
// byte order mark, Windows-1252 (Latin-1's superset, what Windows editors
// long saved), and UTF-16 with a byte order mark (what Notepad saves as
// "Unicode"). Pure logic on bytes, for any system.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vowlix {

enum class TextEncoding { Utf8, Windows1252, Utf16Le, Utf16Be };

// How the encoding of a text is chosen: found from its bytes, or named.
enum class EncodingChoice { Detect, Utf8, Windows1252, Utf16 };

struct FoundEncoding {
    TextEncoding encoding = TextEncoding::Utf8;
    std::size_t markBytes = 0;  // the byte order mark at the start, not part of the text
    // Detected only: the bytes are not valid UTF-8, so they are read as
    // Windows-1252.
    bool notUtf8 = false;
};

// How `bytes` are read.
// Detect: a UTF-8 or UTF-16 (LE or BE) byte order mark says it; else valid
//   UTF-8 is UTF-8, and anything else Windows-1252, unless `binaryAsIs`
//   and the bytes hold a NUL: a binary file then keeps its bytes (UTF-8,
//   stray bytes being characters of their own, as for any text).
// Utf8: a UTF-8 byte order mark is dropped. Utf16: its byte order mark
//   says LE or BE, and without one it is LE, as Windows writes it.
// Windows1252: every byte is a character.
FoundEncoding FindEncoding(std::string_view bytes, EncodingChoice choice, bool binaryAsIs);

// What FindEncoding reads of the bytes besides their byte order mark, for a
// caller that has found it already (on several threads, for a long list).
struct ByteFacts {
    bool validUtf8 = true;
    bool holdsNul = false;
};
FoundEncoding FindEncoding(std::string_view bytes, EncodingChoice choice, bool binaryAsIs, const ByteFacts& facts);

// `bytes` (without their byte order mark) in `encoding` as UTF-8. Windows-1252
// as the web reads it: 0x80-0x9F as its letters and signs, the five bytes it
// leaves unassigned as the control characters of Latin-1. In UTF-16 a lone
// surrogate, or an odd byte at the end, becomes U+FFFD. UTF-8 is copied.
std::string DecodeToUtf8(std::string_view bytes, TextEncoding encoding);

// The length of the valid UTF-8 sequence that starts `text` (1 to 4; an
// ASCII byte is 1), or 0 when it does not start with one: a stray
// continuation byte, a sequence cut short, an overlong form, a surrogate or
// a code point past U+10FFFF.
std::size_t Utf8SequenceLength(std::string_view text);

// Whether all of `text` is valid UTF-8.
bool IsValidUtf8(std::string_view text);

// Whether `text` holds a NUL byte, as binary files do and text files do not.
bool HoldsNul(std::string_view text);

}  // namespace vowlix
