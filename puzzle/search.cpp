// The search procedure.
#include "puzzle/search.h"

#include <cstdint>

#include "puzzle/format_text.h"

namespace vowlix {
namespace {

// One search: the record and the reference total are shared by all runs.
class Search {
public:
    Search(const SearchInput& input, Report& report, const ShowMessage& notice)
        : input_(input), report_(report), notice_(notice)
    {
    }

    void Run()
    {
        report_.Clear();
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
        report_.Append(FormatText(kLeftColumnPassed, {std::int64_t{rule}, setNumber}));
        bool solved = false;
        for (std::string_view phrase : input_.rightPhrases) {
            ApplyRule(rule, letterSet, phrase, record_, notice_);
            if (!Agrees()) continue;
            solved = true;
            const std::string line = FormatText(kSolution, {std::int64_t{rule}, setNumber, phrase});
            report_.Append(line);
            notice_(line);
        }
        if (!solved) report_.Append(FormatText(kNoSolution, {std::int64_t{rule}, setNumber}));
    }

    // Evaluates the left phrases up to the first that fails, and reports it.
    bool LeftColumnPasses(std::int32_t rule, std::int64_t setNumber, std::string_view letterSet)
    {
        const auto& left = input_.leftPhrases;
        for (std::size_t w = 0; w < left.size(); ++w) {
            ApplyRule(rule, letterSet, left[w], record_, notice_);
            std::string_view format;
            if (record_.ResultType == kCountResult) {
                if (w == 0) {
                    referenceTotal_ = record_.Counts[0];
                    continue;
                }
                if (record_.Counts[0] == referenceTotal_) continue;
                format = kCountFailure;
            } else {
                if (record_.Passed) continue;
                format = kTrueFalseFailure;
            }
            report_.Append(FormatText(format, {std::int64_t{rule}, setNumber,
                                               static_cast<std::int64_t>(w + 1), left[w]}));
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
    Report& report_;
    const ShowMessage& notice_;
    TResultRec record_;
    std::int32_t referenceTotal_ = 0;
};

}  // namespace

void RunSearch(const SearchInput& input, Report& report, const ShowMessage& notice)
{
    Search(input, report, notice).Run();
}

}  // namespace vowlix
