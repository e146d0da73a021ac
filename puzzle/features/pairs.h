// Two features at once: pairs of features that every left phrase holds,
// each pair rated by its own base rate (the random phrases that hold both
// at the values the left phrases share) and corrected for each part's
// family and, for a part that agrees by "the same value", for each value it
// could have shared. The rules and the phrase properties, which
// other families say as a setter reads them, are not paired. Only features
// that each hold for every left phrase are paired, so the cost stays near
// the single features': a bit per random phrase for each, and one AND of
// two rows for each pair.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "puzzle/features/discover.h"
#include "puzzle/features/feature.h"

namespace vowlix::features {

// The fewest left phrases pairs are tried on: on fewer, a second feature
// that the phrases share by chance beside the one they were chosen for is
// as rare as a pair a setter means (so it is on our own puzzles of four
// and five phrases).
inline constexpr std::size_t kLeastPairPhrases = 6;

// The most pairs kept, rarest first: beyond them a pair is no rarer than
// many others like it.
inline constexpr std::size_t kMostPairs = 100;

// A family whose features are paired: not the rules, not the properties.
bool Pairable(const Family& family);

// The random phrases that hold a feature, as bits (phrase i is bit i % 64
// of word i / 64).
using HeldBits = std::vector<std::uint64_t>;

// How many random phrases' worth a part's share of the other's random
// phrases is drawn towards its own rate by, when it is judged given the
// other.
inline constexpr double kIndependence = 10;

// Of the rated `singles` (held by all `phrases` left phrases; held[i] the
// random phrases that hold singles[i], of `samples`; values[i] their values
// of its member, for one that agrees by the same value, else empty;
// familySizes[i] the members of its family), the pairs whose chance,
// corrected as a single feature's is for each part's family and the value
// it could have shared, is below 1 in 2 and below each part's own, and
// where each part, given that every left phrase holds the other, would
// still stand out: below 1 in 2, corrected for the partners it was tried
// with. A column chosen for one feature then yields no pair for a second
// that its phrases hold by chance. Of pairs that the random phrases hold
// alike (none of them, too), the one of the lowest chance is kept, its
// parts' families the fewest alternatives, and of those the one of the
// commonest parts, the plainest words for it. Each has both parts, the commoner first, and their names joined;
// rarest first, at most kMostPairs.
std::vector<FoundFeature> Pairs(std::span<const FoundFeature> singles, std::span<const HeldBits> held,
                                std::span<const std::vector<Value>> values, std::span<const std::size_t> familySizes,
                                std::size_t samples, std::size_t phrases);

}  // namespace vowlix::features
