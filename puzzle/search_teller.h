// Inside the search: how the engines tell their outcome, with each phrase
// they name handed along, so that a caller can write report lines without
// keeping a list of lines of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vowlix {

class SearchTeller {
public:
    virtual ~SearchTeller() = default;
    virtual void LeftFailed(std::int32_t rule, std::int64_t setNumber, std::int64_t wordNumber, bool countResult,
                            std::string_view phrase) = 0;
    virtual void LeftPassed(std::int32_t rule, std::int64_t setNumber) = 0;
    virtual void Solution(std::int32_t rule, std::int64_t setNumber, std::size_t rightIndex,
                          std::string_view phrase) = 0;
    virtual void NoSolution(std::int32_t rule, std::int64_t setNumber) = 0;
};

}  // namespace vowlix
