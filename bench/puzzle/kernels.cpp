// The reference kernels.
#include "bench/puzzle/kernels.h"

#include <algorithm>

namespace vowlix::bench {
namespace {

// Evaluates the two rules byte by byte through tables that the constructor builds once for a
// letter set. Count uses slot_ and rewrites counts_ at each call; Alternates reads only class_.
unsigned char Upper(unsigned char c) { return (c >= 'a' && c <= 'z') ? c - ('a' - 'A') : c; }

}  // namespace

Kernel::Kernel(std::string_view letterSet) : counts_(letterSet.size() + 2)
{
    const auto scratch = static_cast<std::uint32_t>(letterSet.size() + 1);
    for (unsigned b = 0; b < 256; ++b) {
        const auto c = Upper(static_cast<unsigned char>(b));
        // The first match wins, so a letter repeated in the set is counted at its first position.
        std::size_t p = 0;
        while (p < letterSet.size() && Upper(static_cast<unsigned char>(letterSet[p])) != c) ++p;
        const bool member = p < letterSet.size() && b != ' ';
        slot_[b] = member ? static_cast<std::uint32_t>(p + 1) : scratch;
        const bool skipped = b == ' ' || (b & 0xC0) == 0x80;
        class_[b] = skipped ? 2 : member ? 1 : 0;
    }
}

std::int32_t Kernel::Count(std::string_view phrase)
{
    std::fill(counts_.begin(), counts_.end(), 0);
    for (const char c : phrase) ++counts_[slot_[static_cast<unsigned char>(c)]];
    std::int32_t total = 0;
    // Sums positions 1 to L and leaves out the last element, where non-members land: for "aeiou",
    // 1 to 5, with 6 as scratch.
    for (std::size_t p = 1; p + 1 < counts_.size(); ++p) total += counts_[p];
    counts_[0] = total;
    return total;
}

bool Kernel::Alternates(std::string_view phrase) const
{
    // 2 is the skipped class, which never reaches the comparison, so the first byte compared
    // always passes.
    std::uint8_t previous = 2;
    for (const char c : phrase) {
        const std::uint8_t current = class_[static_cast<unsigned char>(c)];
        if (current == 2) continue;
        if (current == previous) return false;
        previous = current;
    }
    return true;
}

}  // namespace vowlix::bench
