// The search procedure.
#include "puzzle/search.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "puzzle/batch_search.h"
#include "puzzle/box_lines.h"
#include "puzzle/format_text.h"
#include "puzzle/stepwise_search.h"

namespace vowlix {
namespace {

// Turns the outcome into report lines and a notice after each solution's line.
class ReportWriter final : public SearchTeller {
public:
    ReportWriter(Report& report, const ShowMessage& notice) : report_(report), notice_(notice) {}
    void LeftFailed(std::int32_t rule, std::int64_t setNumber, std::int64_t wordNumber, bool countResult,
                    std::string_view phrase) override
    {
        const std::string_view format = countResult ? kCountFailure : kTrueFalseFailure;
        report_.Append(FormatText(format, {std::int64_t{rule}, setNumber, wordNumber, phrase}));
    }
    void LeftPassed(std::int32_t rule, std::int64_t setNumber) override
    {
        report_.Append(FormatText(kLeftColumnPassed, {std::int64_t{rule}, setNumber}));
    }
    void Solution(std::int32_t rule, std::int64_t setNumber, std::size_t, std::string_view phrase) override
    {
        // One buffer for every solution line: a search may find millions.
        // A run's lines differ only in the phrase, so the text around it is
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
    void NoSolution(std::int32_t rule, std::int64_t setNumber) override
    {
        report_.Append(FormatText(kNoSolution, {std::int64_t{rule}, setNumber}));
    }

private:
    Report& report_;
    const ShowMessage& notice_;
    std::string line_;
    std::int32_t rule_ = 0;  // the run whose solution lines line_ and tail_ make
    std::int64_t setNumber_ = 0;
    std::size_t head_ = 0;   // the text before the phrase, in line_
    std::string tail_;       // the text after it
};

// Hands the outcome on as SearchEvents, without the phrases.
class EventForwarder final : public SearchTeller {
public:
    explicit EventForwarder(SearchEvents& events) : events_(events) {}
    void LeftFailed(std::int32_t rule, std::int64_t setNumber, std::int64_t wordNumber, bool countResult,
                    std::string_view) override
    {
        events_.LeftFailed(rule, setNumber, wordNumber, countResult);
    }
    void LeftPassed(std::int32_t rule, std::int64_t setNumber) override { events_.LeftPassed(rule, setNumber); }
    void Solution(std::int32_t rule, std::int64_t setNumber, std::size_t rightIndex, std::string_view) override
    {
        events_.Solution(rule, setNumber, rightIndex);
    }
    void NoSolution(std::int32_t rule, std::int64_t setNumber) override { events_.NoSolution(rule, setNumber); }

private:
    SearchEvents& events_;
};

// True when a rule beyond 1 and 2 is ticked.
bool TicksAnUnknownRule(const std::vector<bool>& flags)
{
    return std::find(flags.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(flags.size(), 2)),
                     flags.end(), true) != flags.end();
}

bool Ticked(const std::vector<bool>& flags, std::size_t rule) { return flags.size() >= rule && flags[rule - 1]; }

void Search(const SearchInput& input, SearchTeller& teller, const ShowMessage& message)
{
    if (TicksAnUnknownRule(input.ruleFlags)) {
        RunStepwiseSearch(input, teller, message);
        return;
    }
    const LineListColumn left(input.leftPhrases);
    const LineListColumn right(input.rightPhrases);
    BatchSearch(Ticked(input.ruleFlags, 1), Ticked(input.ruleFlags, 2), input.letterSets, left, right, teller).Run();
}

void Search(const SearchBoxes& boxes, SearchTeller& teller, const ShowMessage& message)
{
    const std::vector<std::string_view>& letterSets = boxes.letterSets;
    if (TicksAnUnknownRule(boxes.ruleFlags)) {
        RunStepwiseSearch({boxes.ruleFlags, letterSets, BoxLines(boxes.leftText), BoxLines(boxes.rightText)},
                          teller, message);
        return;
    }
    const BoxTextColumn left(boxes.leftText);
    const BoxTextColumn right(boxes.rightText);
    BatchSearch(Ticked(boxes.ruleFlags, 1), Ticked(boxes.ruleFlags, 2), letterSets, left, right, teller).Run();
}

}  // namespace

void RunSearch(const SearchInput& input, SearchEvents& events, const ShowMessage& message)
{
    EventForwarder forwarder(events);
    Search(input, forwarder, message);
}

void RunSearch(const SearchInput& input, Report& report, const ShowMessage& notice)
{
    report.Clear();
    ReportWriter writer(report, notice);
    Search(input, writer, notice);
}

void RunSearchOnBoxes(const SearchBoxes& boxes, SearchEvents& events, const ShowMessage& message)
{
    EventForwarder forwarder(events);
    Search(boxes, forwarder, message);
}

void RunSearchOnBoxes(const SearchBoxes& boxes, Report& report, const ShowMessage& notice)
{
    report.Clear();
    ReportWriter writer(report, notice);
    Search(boxes, writer, notice);
}

}  // namespace vowlix
