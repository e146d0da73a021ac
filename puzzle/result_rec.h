// The result of one rule evaluation, and the resizable integer array it holds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vowlix {

// Resizable array of 32-bit signed integers indexed from 0. std::vector's
// resize keeps the elements that still fit and sets added ones to 0.
using IntegerArray = std::vector<std::int32_t>;

// Kinds of result held in TResultRec::ResultType.
inline constexpr std::uint8_t kTrueFalseResult = 0;
inline constexpr std::uint8_t kCountResult = 2;

// Filled in place by the rules. It is never cleared as a whole: each rule
// writes the fields of its own kind of result and leaves the others as they
// were, so readers read only the fields that ResultType names.
struct TResultRec {
    std::uint8_t ResultType = kTrueFalseResult;
    bool Passed = false;
    std::string ResultText;  // nothing fills or reads it
    IntegerArray Counts;
};

}  // namespace vowlix
