// The search: every ticked rule with every letter set over the left column,
// and where the whole left column agrees, over the right column.
//
// Seam to the front ends: the search sees no widget. It takes its inputs as
// data (the rule flags in list order and the lines of the three boxes) and
// speaks through a report it empties and appends to, and a notice that
// returns once the user has closed it. Each solution's notice is shown
// right after its report line is appended.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/rules.h"

namespace vowlix {

struct SearchInput {
    std::vector<bool> ruleFlags;  // one per rules-list entry; entry i is rule i + 1
    std::vector<std::string_view> letterSets;
    std::vector<std::string_view> leftPhrases;
    std::vector<std::string_view> rightPhrases;
};

class Report {
public:
    virtual ~Report() = default;
    virtual void Clear() = 0;
    virtual void Append(const std::string& line) = 0;
};

// Report lines; a CR (13) stands inside the solution and no-solution lines.
inline constexpr std::string_view kTrueFalseFailure =
    "True/False rule %d, letter set %d, failed at word %d (%s)";
inline constexpr std::string_view kCountFailure =
    "Letter count rule %d, letter set %d, failed at word %d (%s)";
inline constexpr std::string_view kLeftColumnPassed =
    "Rule %d with letter set %d, passes all left column phrases, now check possible solution words";
inline constexpr std::string_view kSolution =
    "Solution!!\rRule %d with letter set %d, word %s passes tests)";
inline constexpr std::string_view kNoSolution =
    "No solution found\rRule %d with letter set %d, failed all right column phrases.";

// `notice` also serves as ApplyRule's message box.
void RunSearch(const SearchInput& input, Report& report, const ShowMessage& notice);

// The same search told as events rather than report lines, for callers that
// want its outcome as data. Events come in report order: one per report line
// RunSearch would write, each solution's event standing where its line and
// notice would. Numbers count from 1; `rightIndex` counts from 0.
// `countResult` tells which failure it was: a total other than the
// reference (a count failure) or a phrase that did not pass (true/false).
class SearchEvents {
public:
    virtual ~SearchEvents() = default;
    virtual void LeftFailed(std::int32_t rule, std::int64_t setNumber, std::int64_t wordNumber,
                            bool countResult) = 0;
    virtual void LeftPassed(std::int32_t rule, std::int64_t setNumber) = 0;
    virtual void Solution(std::int32_t rule, std::int64_t setNumber, std::size_t rightIndex) = 0;
    virtual void NoSolution(std::int32_t rule, std::int64_t setNumber) = 0;
};

// `message` is ApplyRule's message box, for a rule number it does not know.
void RunSearch(const SearchInput& input, SearchEvents& events, const ShowMessage& message = nullptr);

// The same search with the two columns given as their boxes' texts: they
// are read line by line as BoxLines reads them, straight from the text,
// and no list of their lines is made. This is the lean way in for long
// columns: the memory it needs beyond the texts is that of the solutions.
// The letter sets are a list, each exactly as given: a set may end in a CR
// that a text would take for part of a line break.
struct SearchBoxes {
    std::vector<bool> ruleFlags;
    std::vector<std::string_view> letterSets;
    std::string_view leftText;
    std::string_view rightText;
};

void RunSearchOnBoxes(const SearchBoxes& boxes, Report& report, const ShowMessage& notice);
void RunSearchOnBoxes(const SearchBoxes& boxes, SearchEvents& events, const ShowMessage& message = nullptr);

}  // namespace vowlix
