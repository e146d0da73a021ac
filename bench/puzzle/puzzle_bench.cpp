// Rule evaluation against its reference kernels, and the whole search over a
// right column of a million phrases against bare ApplyRule calls.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "bench/puzzle/corpus.h"
#include "bench/puzzle/kernels.h"
#include "bench/support/ratio_reporter.h"
#include "puzzle/box_lines.h"
#include "puzzle/rules.h"
#include "puzzle/search.h"

namespace vowlix::bench {
namespace {

constexpr std::size_t kRuleCorpusSize = 100'000;
constexpr std::size_t kRightColumnSize = 1'000'000;
constexpr std::string_view kVowels = "aeiou";
const std::vector<std::string_view> kLetterSets{"aeiou", "aeiouy"};
// Both total 2 and alternate under both letter sets, so every run of the
// search goes on to scan the right column.
const std::vector<std::string_view> kLeft{"to do", "a bit"};

const std::vector<std::string>& AsciiCorpus()
{
    static const auto corpus = AsciiPhrases(kRuleCorpusSize, 1);
    return corpus;
}

const std::vector<std::string>& NonAsciiCorpus()
{
    static const auto corpus = NonAsciiPhrases(kRuleCorpusSize, 2);
    return corpus;
}

const std::string& RightBox()
{
    static const std::string text = BoxText(NonQualifyingPhrases(kRightColumnSize, 3, 2));
    return text;
}

const std::vector<std::string_view>& RightLines()
{
    static const auto lines = BoxLines(RightBox());
    return lines;
}

const ShowMessage kNoMessage = [](const std::string&) {};

void ApplyRuleOverCorpus(benchmark::State& state, int rule, const std::vector<std::string>& corpus)
{
    TResultRec record;
    for (auto _ : state) {
        for (const std::string& phrase : corpus) {
            ApplyRule(rule, kVowels, phrase, record, kNoMessage);
            benchmark::DoNotOptimize(record.Counts.data());
            benchmark::DoNotOptimize(record.Passed);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * corpus.size()));
}

void KernelOverCorpus(benchmark::State& state, int rule, const std::vector<std::string>& corpus)
{
    Kernel kernel(kVowels);
    for (auto _ : state) {
        for (const std::string& phrase : corpus) {
            if (rule == 1) {
                benchmark::DoNotOptimize(kernel.Count(phrase));
            } else {
                benchmark::DoNotOptimize(kernel.Alternates(phrase));
            }
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * corpus.size()));
}

// Counts report lines and notices; keeps nothing.
class CountingReport : public Report {
public:
    void Clear() override { lines = 0; }
    void Append(const std::string&) override { ++lines; }
    int lines = 0;
};

constexpr std::int64_t kEvaluationsPerSearch =
    4 * static_cast<std::int64_t>(kRightColumnSize + 2);

// A run that passes the left column and finds nothing writes two lines.
bool FoundNoSolution(benchmark::State& state, const CountingReport& report, int notices)
{
    if (report.lines == 8 && notices == 0) return true;
    state.SkipWithError("the right column holds a solution");
    return false;
}

void Search(benchmark::State& state)
{
    const SearchInput input{{true, true}, kLetterSets, kLeft, RightLines()};
    CountingReport report;
    int notices = 0;
    const ShowMessage notice = [&](const std::string&) { ++notices; };
    for (auto _ : state) {
        RunSearch(input, report, notice);
        if (!FoundNoSolution(state, report, notices)) break;
    }
    state.SetItemsProcessed(state.iterations() * kEvaluationsPerSearch);
}

// What a click does: split the box's text, then search.
void SearchFromBoxText(benchmark::State& state)
{
    const std::string& box = RightBox();
    CountingReport report;
    int notices = 0;
    const ShowMessage notice = [&](const std::string&) { ++notices; };
    for (auto _ : state) {
        const SearchInput input{{true, true}, kLetterSets, kLeft, BoxLines(box)};
        RunSearch(input, report, notice);
        if (!FoundNoSolution(state, report, notices)) break;
    }
    state.SetItemsProcessed(state.iterations() * kEvaluationsPerSearch);
}

// The search's evaluations, in the search's order, with nothing around them.
void BareApplyRule(benchmark::State& state)
{
    const std::vector<std::string_view>& right = RightLines();
    TResultRec record;
    for (auto _ : state) {
        for (int rule : {1, 2}) {
            for (std::string_view letterSet : kLetterSets) {
                for (std::string_view phrase : kLeft) ApplyRule(rule, letterSet, phrase, record, kNoMessage);
                for (std::string_view phrase : right) {
                    ApplyRule(rule, letterSet, phrase, record, kNoMessage);
                    benchmark::DoNotOptimize(record.Counts.data());
                    benchmark::DoNotOptimize(record.Passed);
                }
            }
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kEvaluationsPerSearch);
}

void Register()
{
    struct Corpus {
        const char* name;
        const std::vector<std::string>& (*phrases)();
    };
    for (const Corpus corpus : {Corpus{"ascii", AsciiCorpus}, Corpus{"nonascii", NonAsciiCorpus}}) {
        for (int rule : {1, 2}) {
            const std::string suffix = "/rule" + std::to_string(rule) + "/" + corpus.name;
            benchmark::RegisterBenchmark(("P1/ApplyRule" + suffix).c_str(),
                                         [=](benchmark::State& s) { ApplyRuleOverCorpus(s, rule, corpus.phrases()); })
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("P1/Kernel" + suffix).c_str(),
                                         [=](benchmark::State& s) { KernelOverCorpus(s, rule, corpus.phrases()); })
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::RegisterBenchmark("P2/Search", Search)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("P2/SearchFromBoxText", SearchFromBoxText)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("P2/BareApplyRule", BareApplyRule)->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace vowlix::bench

int main(int argc, char** argv)
{
    using vowlix::bench::Ratio;
    vowlix::bench::Register();
    return vowlix::bench::RunWithRatios(argc, argv, {
        Ratio{"P1/ApplyRule/rule1/ascii", "P1/Kernel/rule1/ascii", 3.0},
        Ratio{"P1/ApplyRule/rule2/ascii", "P1/Kernel/rule2/ascii", 3.0},
        Ratio{"P1/ApplyRule/rule1/nonascii", "P1/Kernel/rule1/nonascii", 3.0},
        Ratio{"P1/ApplyRule/rule2/nonascii", "P1/Kernel/rule2/nonascii", 3.0},
        Ratio{"P2/Search", "P2/BareApplyRule", 1.2},
        Ratio{"P2/SearchFromBoxText", "P2/BareApplyRule", 1.2},
    });
}
