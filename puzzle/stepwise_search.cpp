// The search procedure step by step, as the rules list describes it.
#include "puzzle/stepwise_search.h"

#include <cstdint>

namespace vowlix {
namespace {

// Tries each ticked rule with each letter set, rules in the outer loop. A run puts the left
// phrases through ApplyRule first and goes on to the right ones only if none of them fails,
// telling the sink each outcome. The runs share one record and one reference total, and neither is
// reset here between runs, so the order of the calls is part of the result.
class StepwiseSearch {
public:
    StepwiseSearch(const SearchInput& input, SearchSink& sink, const ShowMessage& message)
        : input_(input), sink_(sink), message_(message)
    {
    }

    void Run()
    {
        for (std::size_t r = 0; r < input_.ruleFlags.size(); ++r) {
            if (!input_.ruleFlags[r]) continue;
            for (std::size_t s = 0; s < input_.letterSets.size(); ++s) {
                // Rules and sets are numbered from 1: flag index 0 is rule 1. Solution gets its
                // phrase index from 0.
                RunOne(static_cast<std::int32_t>(r + 1), static_cast<std::int64_t>(s + 1), input_.letterSets[s]);
            }
        }
    }

private:
    void RunOne(std::int32_t rule, std::int64_t setNumber, std::string_view letterSet)
    {
        if (!LeftColumnPasses(rule, setNumber, letterSet)) return;
        sink_.LeftPassed(rule, setNumber);
        bool solved = false;
        const auto& right = input_.rightPhrases;
        for (std::size_t i = 0; i < right.size(); ++i) {
            ApplyRule(rule, letterSet, right[i], record_, message_);
            if (!Agrees()) continue;
            solved = true;
            sink_.Solution(rule, setNumber, i, right[i]);
        }
        // An empty right column also ends here.
        if (!solved) sink_.NoSolution(rule, setNumber);
    }

    // Evaluates the left phrases up to the first that fails, and tells it.
    bool LeftColumnPasses(std::int32_t rule, std::int64_t setNumber, std::string_view letterSet)
    {
        const auto& left = input_.leftPhrases;
        for (std::size_t w = 0; w < left.size(); ++w) {
            ApplyRule(rule, letterSet, left[w], record_, message_);
            if (record_.ResultType == kCountResult) {
                // The first phrase's total becomes the reference, so it cannot fail. With totals
                // 7, 7, 9 the third phrase fails and is told as number 3.
                if (w == 0) {
                    referenceTotal_ = record_.Counts[0];
                    continue;
                }
                if (record_.Counts[0] == referenceTotal_) continue;
            } else if (record_.Passed) {
                continue;
            }
            sink_.LeftFailed(rule, setNumber, static_cast<std::int64_t>(w + 1), record_.ResultType == kCountResult,
                             left[w]);
            return false;
        }
        return true;
    }

    bool Agrees() const
    {
        // Needs LeftColumnPasses to have run for the same rule and set, as that is where the total
        // comes from.
        return record_.ResultType == kCountResult ? record_.Counts[0] == referenceTotal_ : record_.Passed;
    }

    const SearchInput& input_;
    SearchSink& sink_;
    const ShowMessage& message_;
    TResultRec record_;
    std::int32_t referenceTotal_ = 0;
};

}  // namespace

void RunStepwiseSearch(const SearchInput& input, SearchSink& sink, const ShowMessage& message)
{
    StepwiseSearch(input, sink, message).Run();
}

}  // namespace vowlix
