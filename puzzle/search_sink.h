// Where the search tells its outcome: one call per report line, in report
// order, each with what the line names (the failing left phrase, each
// solution's phrase and its place in the right column).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vowlix {

// Numbers count from 1 (rule, setNumber, wordNumber); `rightIndex` counts
// from 0. Phrases are views into the search's inputs, exactly as the column
// holds them, valid while those inputs are. For every ticked rule and every
// letter set (rule by rule, set by set) the search calls either LeftFailed,
// or LeftPassed followed by its Solutions in right-column order, or by
// NoSolution when it has none.
class SearchSink {
public:
    virtual ~SearchSink() = default;
    // The first left phrase that fails the run. `countResult`: a total other
    // than the reference (a count failure); else a phrase that did not pass
    // (true/false).
    virtual void LeftFailed(std::int32_t rule, std::int64_t setNumber, std::int64_t wordNumber, bool countResult,
                            std::string_view phrase) = 0;
    virtual void LeftPassed(std::int32_t rule, std::int64_t setNumber) = 0;
    virtual void Solution(std::int32_t rule, std::int64_t setNumber, std::size_t rightIndex,
                          std::string_view phrase) = 0;
    virtual void NoSolution(std::int32_t rule, std::int64_t setNumber) = 0;
};

}  // namespace vowlix
