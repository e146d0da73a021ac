// The finishing mix of splitmix64: spreads every bit of a 64-bit number over
// all the others, for hash tables and the random phrases' generator alike.
#pragma once

#include <cstdint>

namespace vowlix {

constexpr std::uint64_t Mix64(std::uint64_t x)
{
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9u;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBu;
    return x ^ (x >> 31);
}

}  // namespace vowlix
