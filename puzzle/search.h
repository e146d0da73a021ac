// The search: every ticked rule with every letter set over the left column,
// and where the whole left column agrees, over the right column.
//
// Seam to the front ends: the search sees no widget. It takes its inputs as
// data (the rule flags in list order and the lines of the three boxes) and
// speaks through a report it empties and appends to, and a notice that
// returns once the user has closed it. Each solution's notice is shown
// right after its report line is appended.
#pragma once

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

}  // namespace vowlix
