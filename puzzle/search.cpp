// The search procedure.
#include "puzzle/search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>

#include "puzzle/format_text.h"
#include "puzzle/set_batch.h"

namespace vowlix {
namespace {

// The procedure step by step, one ApplyRule call per run and phrase, with
// one record and one reference total for the whole search. It serves the
// searches that tick a rule beyond the two the rules list holds: ApplyRule
// then shows its message for every phrase, and the outcome rests on what the
// evaluation before it left in the record.
class StepwiseSearch {
public:
    StepwiseSearch(const SearchInput& input, SearchEvents& events, const ShowMessage& message)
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

// The search with rules 1 and 2 only: every letter set is prepared once, in
// batches, and each phrase of a column is read once per batch for all its
// runs. The outcomes are gathered first and then told in report order, rule
// by rule and set by set. With those two rules each count run's reference
// is its own first left phrase's total (0 with no left phrase), as in the
// procedure step by step.
class BatchSearch {
public:
    BatchSearch(const SearchInput& input, SearchEvents& events) : input_(input), events_(events) {}

    void Run()
    {
        const auto& flags = input_.ruleFlags;
        const bool counts = !flags.empty() && flags[0];
        const bool alternation = flags.size() > 1 && flags[1];
        if (!counts && !alternation) return;
        const std::size_t sets = input_.letterSets.size();
        runs_.assign(2 * sets, {});
        for (std::size_t first = 0; first < sets; first += SetBatch::kCapacity) {
            const std::size_t size = std::min(SetBatch::kCapacity, sets - first);
            const SetBatch batch(std::span(input_.letterSets).subspan(first, size));
            Evaluate(batch, first, counts ? LowBits(size) : 0, alternation ? LowBits(size) : 0);
        }
        if (counts) Tell(1);
        if (alternation) Tell(2);
    }

private:
    struct RunOutcome {
        std::int64_t failedAt = 0;  // word number of the first failure, 0 for none
        std::vector<std::size_t> solutions;
    };

    static std::uint32_t LowBits(std::size_t n) { return (std::uint32_t{1} << n) - 1; }

    RunOutcome& Outcome(int rule, std::size_t set) { return runs_[static_cast<std::size_t>(rule - 1) * input_.letterSets.size() + set]; }

    // `countRuns` and `alternationRuns`: one bit per set of the batch whose
    // run of rule 1 (or 2) is ticked.
    void Evaluate(const SetBatch& batch, std::size_t first, std::uint32_t countRuns, std::uint32_t alternationRuns)
    {
        SetBatch::Outcome outcome;
        std::array<std::int32_t, SetBatch::kCapacity> reference{};
        const auto& left = input_.leftPhrases;
        for (std::size_t w = 0; w < left.size() && (countRuns | alternationRuns) != 0; ++w) {
            batch.Evaluate(left[w], outcome);
            const auto wordNumber = static_cast<std::int64_t>(w + 1);
            if (w == 0) {
                reference = outcome.totals;
            } else {
                for (std::uint32_t bits = countRuns; bits != 0; bits &= bits - 1) {
                    const auto i = static_cast<std::size_t>(std::countr_zero(bits));
                    if (outcome.totals[i] == reference[i]) continue;
                    Outcome(1, first + i).failedAt = wordNumber;
                    countRuns &= ~(std::uint32_t{1} << i);
                }
            }
            for (std::uint32_t bits = alternationRuns & ~outcome.alternates; bits != 0; bits &= bits - 1) {
                Outcome(2, first + static_cast<std::size_t>(std::countr_zero(bits))).failedAt = wordNumber;
            }
            alternationRuns &= outcome.alternates;
        }
        if ((countRuns | alternationRuns) == 0) return;
        const auto& right = input_.rightPhrases;
        for (std::size_t j = 0; j < right.size(); ++j) {
            batch.Evaluate(right[j], outcome);
            for (std::uint32_t bits = alternationRuns & outcome.alternates; bits != 0; bits &= bits - 1) {
                Outcome(2, first + static_cast<std::size_t>(std::countr_zero(bits))).solutions.push_back(j);
            }
            for (std::uint32_t bits = countRuns; bits != 0; bits &= bits - 1) {
                const auto i = static_cast<std::size_t>(std::countr_zero(bits));
                if (outcome.totals[i] == reference[i]) Outcome(1, first + i).solutions.push_back(j);
            }
        }
    }

    void Tell(int rule)
    {
        for (std::size_t s = 0; s < input_.letterSets.size(); ++s) {
            const RunOutcome& run = Outcome(rule, s);
            const auto setNumber = static_cast<std::int64_t>(s + 1);
            if (run.failedAt != 0) {
                events_.LeftFailed(rule, setNumber, run.failedAt, rule == 1);
                continue;
            }
            events_.LeftPassed(rule, setNumber);
            for (const std::size_t j : run.solutions) events_.Solution(rule, setNumber, j);
            if (run.solutions.empty()) events_.NoSolution(rule, setNumber);
        }
    }

    const SearchInput& input_;
    SearchEvents& events_;
    std::vector<RunOutcome> runs_;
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
    const auto& flags = input.ruleFlags;
    if (std::find(flags.begin() + std::min<std::size_t>(flags.size(), 2), flags.end(), true) != flags.end()) {
        StepwiseSearch(input, events, message).Run();
    } else {
        BatchSearch(input, events).Run();
    }
}

void RunSearch(const SearchInput& input, Report& report, const ShowMessage& notice)
{
    report.Clear();
    ReportWriter writer(input, report, notice);
    RunSearch(input, writer, notice);
}

}  // namespace vowlix
