// The whole-search cases the benchmarks time, written once for both drivers
// (Google Benchmark on Linux, the plain interleaved runner on every build,
// Windows under Wine included): corpora, the line-scan limit and the core
// search as a front end runs it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vowlix::bench {

// Box texts of `lines` lines, made once per size and kept.
const std::string& RealisticText(std::size_t lines);
const std::string& NonQualifyingText(std::size_t lines);

// The window's sample left column: only rule 2 with letter set 2 gets
// through it to the right column.
std::string_view SampleLeft();
// A left column that passes all four runs of the sample's letter sets.
inline constexpr std::string_view kAllFourLeft = "to do\na bit";
// The sample's letter sets, "aeiou" and "aeiouy".
std::string_view SampleLetters();
// "aeiou" and then 99,995 more characters, the CJK ideographs U+4E00 to
// U+9FFF over and over (20,992 distinct ones, which no phrase of the corpora
// holds): the same outcomes as "aeiou", from a set of 10^5 characters.
const std::string& LongLetterSet();

// The limit: the text's line ends found with the C library's memchr.
std::size_t MemchrLineScan(std::string_view text);

struct SearchCount {
    std::size_t lines = 0;    // report lines
    std::size_t notices = 0;  // solutions noticed
};

// The core search with both rules ticked, straight from the box texts.
SearchCount CoreSearch(std::string_view letters, std::string_view left, std::string_view right);
// The same through BoxLines and the SearchInput lists.
SearchCount SearchThroughLines(std::string_view letters, std::string_view left, std::string_view right);

}  // namespace vowlix::bench
