// Rule 1 for every letter set at once: the subsets of the left alphabet
// under which every left phrase holds the same number of the set's
// characters, counted exactly, and the smallest of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "puzzle/left_column.h"

namespace vowlix {

struct FittingSet {
    std::vector<Char> chars;  // in code-point order
    std::int64_t total = 0;   // the number every left phrase holds
};

struct EqualTotalSets {
    // The non-empty subsets that fit; none when the alphabet is too large
    // to count (more than kMaxCountedLetters characters that differ between
    // phrases, or more than 63 in all).
    std::optional<std::uint64_t> count;
    // The smallest fitting sets, by size and then by their characters in
    // code-point order; none when they could not all be found within the
    // search's bound of steps.
    std::optional<std::vector<FittingSet>> smallest;
};

// The count stays within about a second up to this many characters.
inline constexpr std::size_t kMaxCountedLetters = 40;
// How many subsets the search for the smallest sets may look at.
inline constexpr std::uint64_t kSmallestSearchSteps = 40'000'000;

EqualTotalSets FindEqualTotalSets(const LeftColumn& left, std::size_t wanted = 10);

}  // namespace vowlix
