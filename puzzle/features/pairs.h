// Two features at once: pairs of features that every left phrase holds,
// each pair rated by its own base rate (the random phrases that hold both
// at the values the left phrases share) and corrected for the number of
// pairs tried and, for a part that agrees by "the same value", for each
// value it could have shared. The rules and the phrase properties, which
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

// log10 of how much rarer than either part a pair must be: two features
// that each fit by chance fit together by the product of their chances,
// and a column one feature explains holds a weak second one too.
inline constexpr double kPairGain = -4;

// Of the rated `singles` (held by all `phrases` left phrases; held[i] the
// random phrases that hold singles[i], of `samples`; values[i] their values
// of its member, for one that agrees by the same value, else empty), the
// pairs whose chance is below 1 in 2 and at least 10^4 times below each
// part's own: the pair then says much more than either part. Of pairs that
// the random phrases hold alike, the one of the commonest parts is kept,
// the plainest words for it. Each has both parts, the commoner first, and
// their names joined; rarest first, at most kMostPairs.
std::vector<FoundFeature> Pairs(std::span<const FoundFeature> singles, std::span<const HeldBits> held,
                                std::span<const std::vector<Value>> values, std::size_t samples, std::size_t phrases);

}  // namespace vowlix::features
