// The search's outcome as the window shows it: report lines, and a notice
// right after each solution's line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "puzzle/rules.h"
#include "puzzle/search_sink.h"

namespace vowlix {

class Report {
public:
    virtual ~Report() = default;
    virtual void Clear() = 0;
    virtual void Append(const std::string& line) = 0;
};

// The one table of report lines; a CR (13) stands inside the solution and
// no-solution lines.
inline constexpr std::string_view kTrueFalseFailure = "True/False rule %d, letter set %d, failed at word %d (%s)";
inline constexpr std::string_view kCountFailure = "Letter count rule %d, letter set %d, failed at word %d (%s)";
inline constexpr std::string_view kLeftColumnPassed =
    "Rule %d with letter set %d, passes all left column phrases, now check possible solution words";
inline constexpr std::string_view kSolution = "Solution!!\rRule %d with letter set %d, word %s passes tests)";
inline constexpr std::string_view kNoSolution =
    "No solution found\rRule %d with letter set %d, failed all right column phrases.";
// The same four lines for a phrase property (vowlix-search's --property),
// the property named where a rule line names the rule and set.
inline constexpr std::string_view kPropertyFailure = "Property \"%s\", failed at word %d (%s)";
inline constexpr std::string_view kPropertyPassed =
    "Property \"%s\", passes all left column phrases, now check possible solution words";
inline constexpr std::string_view kPropertySolution = "Solution!!\rProperty \"%s\", word %s passes tests)";
inline constexpr std::string_view kPropertyNoSolution =
    "No solution found\rProperty \"%s\", failed all right column phrases.";

// Writes the outcome into `report` as its lines, and shows each solution's
// line through `notice` once it is appended. The report is emptied when the
// writer is made, before the search's first line.
class ReportSink final : public SearchSink {
public:
    ReportSink(Report& report, ShowMessage notice);
    void LeftFailed(std::int32_t rule, std::int64_t setNumber, std::int64_t wordNumber, bool countResult,
                    std::string_view phrase) override;
    void LeftPassed(std::int32_t rule, std::int64_t setNumber) override;
    void Solution(std::int32_t rule, std::int64_t setNumber, std::size_t rightIndex, std::string_view phrase) override;
    void NoSolution(std::int32_t rule, std::int64_t setNumber) override;

private:
    Report& report_;
    ShowMessage notice_;
    std::string line_;
    std::int32_t rule_ = 0;  // the run whose solution lines line_ and tail_ make
    std::int64_t setNumber_ = 0;
    std::size_t head_ = 0;  // the text before the phrase, in line_
    std::string tail_;      // the text after it
};

}  // namespace vowlix
