// Finding line breaks a machine word at a time, in portable C++. The search
// splits boxes of millions of lines; this keeps that off the C library's
// memchr, which is slow under some runtimes (msvcrt under Wine).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace vowlix {

namespace line_scan {

using Word = std::uintptr_t;
inline constexpr Word kOnes = ~Word{0} / 0xFF;  // 0x01 in every byte
inline constexpr Word kLow7 = kOnes * 0x7F;

// 0x80 in each byte of `w` that equals `byte`, 0 in every other: exact,
// with no borrow from one byte into the next.
inline Word ByteMatches(Word w, unsigned char byte)
{
    const Word x = w ^ (kOnes * byte);
    return ~(((x & kLow7) + kLow7) | x | kLow7);
}

inline Word Load(const char* p)
{
    Word w;
    std::memcpy(&w, p, sizeof w);  // one unaligned load
    return w;
}

}  // namespace line_scan

// The first LF in [p, end), or end.
inline const char* FindNewline(const char* p, const char* end)
{
    using namespace line_scan;
    if constexpr (std::endian::native == std::endian::little) {
        while (static_cast<std::size_t>(end - p) >= sizeof(Word)) {
            if (const Word m = ByteMatches(Load(p), '\n')) return p + std::countr_zero(m) / 8;
            p += sizeof(Word);
        }
    }
    while (p != end && *p != '\n') ++p;
    return p;
}

// The number of LFs in [p, end).
inline std::size_t CountNewlines(const char* p, const char* end)
{
    using namespace line_scan;
    std::size_t count = 0;
    while (static_cast<std::size_t>(end - p) >= sizeof(Word)) {
        // 1 in each matching byte, summed into the top byte by one multiply:
        // no population count, which without the instruction is a call.
        count += static_cast<std::size_t>(((ByteMatches(Load(p), '\n') >> 7) * kOnes) >> (8 * (sizeof(Word) - 1)));
        p += sizeof(Word);
    }
    for (; p != end; ++p) count += *p == '\n';
    return count;
}

}  // namespace vowlix
