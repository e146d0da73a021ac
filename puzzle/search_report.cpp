// The report lines and notices of a search.
#include "puzzle/search_report.h"

#include <utility>

#include "puzzle/format_text.h"

namespace vowlix {

ReportSink::ReportSink(Report& report, ShowMessage notice) : report_(report), notice_(std::move(notice))
{
    report_.Clear();
}

void ReportSink::LeftFailed(std::int32_t rule, std::int64_t setNumber, std::int64_t wordNumber, bool countResult,
                            std::string_view phrase)
{
    const std::string_view format = countResult ? kCountFailure : kTrueFalseFailure;
    report_.Append(FormatText(format, {std::int64_t{rule}, setNumber, wordNumber, phrase}));
}

void ReportSink::LeftPassed(std::int32_t rule, std::int64_t setNumber)
{
    report_.Append(FormatText(kLeftColumnPassed, {std::int64_t{rule}, setNumber}));
}

void ReportSink::Solution(std::int32_t rule, std::int64_t setNumber, std::size_t, std::string_view phrase)
{
    // One buffer for every solution line: a search may find millions. A
    // run's lines differ only in the phrase, so the text around it is
    // formatted once per run and the line is put together from it.
    if (rule != rule_ || setNumber != setNumber_) {
        rule_ = rule;
        setNumber_ = setNumber;
        line_ = FormatText(kSolution.substr(0, kSolution.find("%s")), {std::int64_t{rule}, setNumber});
        head_ = line_.size();
        tail_ = FormatText(kSolution, {std::int64_t{rule}, setNumber, std::string_view{}}).substr(head_);
    }
    line_.resize(head_);
    line_.append(phrase);
    line_.append(tail_);
    report_.Append(line_);
    notice_(line_);
}

void ReportSink::NoSolution(std::int32_t rule, std::int64_t setNumber)
{
    report_.Append(FormatText(kNoSolution, {std::int64_t{rule}, setNumber}));
}

}  // namespace vowlix
