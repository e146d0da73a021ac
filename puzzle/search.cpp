// The search procedure.
#include "puzzle/search.h"

#include <cstdint>

#include "puzzle/format_text.h"

namespace vowlix {
namespace {

// One search: the record and the reference total are shared by all runs.
class Search {
public:
    Search(const SearchInput& input, SearchEvents& events, const ShowMessage& message)
        : input_(input), events_(events), message_(message)
    {
    }

    void Run()
    {
        for (std::size_t r = 0; r < input_.ruleFlags.size(); ++r) {
            if (!input_.ruleFlags[r]) continue;
            for (std::size_t s = 0; s < input_.letterSets.size(); ++s) {
                RunOne(static_cast<std::int32_t>(r + 1), static_cast<std::int64_t>(s + 1),
                       input_.letterSets[s]);
            }
        }
    }

private:
    void RunOne(std::int32_t rule, std::int64_t setNumber, std::string_view letterSet)
    {
        if (!LeftColumnPasses(rule, setNumber, letterSet)) return;
        events_.LeftPassed(rule, setNumber);
        bool solved = false;
        const auto& right = input_.rightPhrases;
        for (std::size_t i = 0; i < right.size(); ++i) {
            ApplyRule(rule, letterSet, right[i], record_, message_);
            if (!Agrees()) continue;
            solved = true;
            events_.Solution(rule, setNumber, i);
        }
        if (!solved) events_.NoSolution(rule, setNumber);
    }

    // Evaluates the left phrases up to the first that fails, and reports it.
    bool LeftColumnPasses(std::int32_t rule, std::int64_t setNumber, std::string_view letterSet)
    {
        const auto& left = input_.leftPhrases;
        for (std::size_t w = 0; w < left.size(); ++w) {
            ApplyRule(rule, letterSet, left[w], record_, message_);
            if (record_.ResultType == kCountResult) {
                if (w == 0) {
                    referenceTotal_ = record_.Counts[0];
                    continue;
                }
                if (record_.Counts[0] == referenceTotal_) continue;
            } else if (record_.Passed) {
                continue;
            }
            events_.LeftFailed(rule, setNumber, static_cast<std::int64_t>(w + 1),
                               record_.ResultType == kCountResult);
            return false;
        }
        return true;
    }

    bool Agrees() const
    {
        return record_.ResultType == kCountResult ? record_.Counts[0] == referenceTotal_
                                                  : record_.Passed;
    }

    const SearchInput& input_;
    SearchEvents& events_;
    const ShowMessage& message_;
    TResultRec record_;
    std::int32_t referenceTotal_ = 0;
};

// Turns the events into report lines and a notice after each solution's line.
class ReportWriter final : public SearchEvents {
public:
    ReportWriter(const SearchInput& input, Report& report, const ShowMessage& notice)
        : input_(input), report_(report), notice_(notice)
    {
    }
    void LeftFailed(std::int32_t rule, std::int64_t setNumber, std::int64_t wordNumber,
                    bool countResult) override
    {
        const std::string_view format = countResult ? kCountFailure : kTrueFalseFailure;
        report_.Append(FormatText(format, {std::int64_t{rule}, setNumber, wordNumber,
                                           input_.leftPhrases[static_cast<std::size_t>(wordNumber - 1)]}));
    }
    void LeftPassed(std::int32_t rule, std::int64_t setNumber) override
    {
        report_.Append(FormatText(kLeftColumnPassed, {std::int64_t{rule}, setNumber}));
    }
    void Solution(std::int32_t rule, std::int64_t setNumber, std::size_t rightIndex) override
    {
        const std::string line = FormatText(kSolution, {std::int64_t{rule}, setNumber, input_.rightPhrases[rightIndex]});
        report_.Append(line);
        notice_(line);
    }
    void NoSolution(std::int32_t rule, std::int64_t setNumber) override
    {
        report_.Append(FormatText(kNoSolution, {std::int64_t{rule}, setNumber}));
    }

private:
    const SearchInput& input_;
    Report& report_;
    const ShowMessage& notice_;
};

}  // namespace

void RunSearch(const SearchInput& input, SearchEvents& events, const ShowMessage& message)
{
    Search(input, events, message).Run();
}

void RunSearch(const SearchInput& input, Report& report, const ShowMessage& notice)
{
    report.Clear();
    ReportWriter writer(input, report, notice);
    RunSearch(input, writer, notice);
}

}  // namespace vowlix
