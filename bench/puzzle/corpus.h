// Deterministic phrase corpora for the puzzle benchmarks: the same seed gives
// the same phrases on every machine and compiler.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vowlix::bench {

// Phrases of 3 to 30 ASCII characters: mostly lower-case letters, some
// capitals, and blanks between words in most of them.
std::vector<std::string> AsciiPhrases(std::size_t count, std::uint64_t seed);

// Phrases of 3 to 30 characters of which about a third are accented Latin
// letters or letters of other scripts (two to four bytes each).
std::vector<std::string> NonAsciiPhrases(std::size_t count, std::uint64_t seed);

// ASCII phrases that qualify under neither rule with either "aeiou" or
// "aeiouy" against a reference total of `total`: their totals differ from it
// and they do not alternate.
std::vector<std::string> NonQualifyingPhrases(std::size_t count, std::uint64_t seed, int total);

// A right column as users paste it, as one box text of `lines` lines:
// phrases of 1 to 4 words (5 to 30 bytes) drawn from a fixed list of
// dictionary-like words (syllables of English-like letters), capitalised at
// times; about one word in 40 carries an accented letter, most of them
// precomposed (é, ü, ñ, ...), some spelt with a combining mark (e + U+0301),
// a few in other scripts. Against the window's sample left column a few per
// cent of the phrases are solutions.
std::string RealisticBox(std::size_t lines, std::uint64_t seed);

// The phrases joined into one box text, one per line.
std::string BoxText(const std::vector<std::string>& phrases);

}  // namespace vowlix::bench
