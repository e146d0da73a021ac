// Random phrases shaped like a column: as many words each as its phrases
// have, the words drawn from a base word list, with a fixed seed so that
// every run, on every system, draws the same ones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vowlix::features {

// How many random phrases a base rate is measured on.
inline constexpr std::size_t kSamples = 4000;

// The most words a random phrase takes: a longer left phrase is drawn at
// this length, where every feature's base rate has long settled, so that
// a phrase of a million words costs no more than one of a hundred.
inline constexpr std::size_t kMostSampleWords = 64;

// `count` phrases; phrase i has wordCounts[i % size] words (at least one,
// at most kMostSampleWords), joined by blanks. Empty when there are no base lines or no shapes.
std::vector<std::string> RandomPhrases(std::span<const std::string_view> baseLines,
                                       std::span<const std::size_t> wordCounts, std::size_t count);

}  // namespace vowlix::features
