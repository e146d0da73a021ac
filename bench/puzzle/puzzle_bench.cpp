// Rule evaluation against its reference kernels (P1), and the whole search
// over right columns of 10^6 and 10^7 phrases against the limit, a memchr
// scan of the same text for its line ends (P2).
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "bench/puzzle/corpus.h"
#include "bench/puzzle/kernels.h"
#include "bench/puzzle/search_cases.h"
#include "bench/support/ratio_reporter.h"
#include "puzzle/rules.h"

namespace vowlix::bench {
namespace {

constexpr std::size_t kRuleCorpusSize = 100'000;
constexpr std::string_view kVowels = "aeiou";

// Made on the first call and kept, so both rules, and both ApplyRule and the kernel, work on the
// same phrases. The call is made as an argument of the timed function, so making them is not
// timed.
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

// ApplyRule must be given somewhere to send its messages; this drops them, so no output is timed.
const ShowMessage kNoMessage = [](const std::string&) {};

void ApplyRuleOverCorpus(benchmark::State& state, int rule, const std::vector<std::string>& corpus)
{
    // One record serves every phrase, so whatever storage it can keep is not made afresh for each
    // call.
    TResultRec record;
    for (auto _ : state) {
        for (const std::string& phrase : corpus) {
            ApplyRule(rule, kVowels, phrase, record, kNoMessage);
            // The counts and the verdict are both handed over as used, so the compiler can't drop
            // the work that fills them.
            benchmark::DoNotOptimize(record.Counts.data());
            benchmark::DoNotOptimize(record.Passed);
        }
        benchmark::ClobberMemory();
    }
    // Ten passes over the 100,000 phrases count as 1,000,000 items.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * corpus.size()));
}

void KernelOverCorpus(benchmark::State& state, int rule, const std::vector<std::string>& corpus)
{
    // The kernel takes the letter set once, outside the timed loop, while ApplyRule is handed it
    // with every phrase.
    Kernel kernel(kVowels);
    for (auto _ : state) {
        for (const std::string& phrase : corpus) {
            // Any rule but 1 runs the alternation kernel, so a third rule would need a branch of
            // its own; Register passes only 1 and 2.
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

// The whole search over a right column, or the limit over the same text.
enum class Way { Scan, Search, SearchThroughLines };

// The corpus is a function, so a text of 10^7 lines is made only if its case runs, not on
// registration. letters and left are views, kept until the run: they must point at literals or
// other text that lasts that long.
struct Case {
    Way way;
    const std::string& (*corpus)(std::size_t);
    std::size_t lines;
    std::string_view letters;
    std::string_view left;
};

void RunCase(benchmark::State& state, const Case& c)
{
    // Fetched ahead of the loop, so making the text is not timed.
    const std::string& right = c.corpus(c.lines);
    SearchCount count;
    for (auto _ : state) {
        switch (c.way) {
            case Way::Scan:
                benchmark::DoNotOptimize(MemchrLineScan(right));
                break;
            case Way::Search:
                // Each pass overwrites count, so the solutions reported below are those of one
                // search, not a total.
                count = CoreSearch(c.letters, c.left, right);
                break;
            case Way::SearchThroughLines:
                count = SearchThroughLines(c.letters, c.left, right);
                break;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(c.lines));
    // Lines per second turned over into seconds per line: 20 passes over 10^6 lines in 0.4 s are 5
    // * 10^7 a second, printed as 20n.
    state.counters["ns/line"] =
        benchmark::Counter(static_cast<double>(c.lines) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // A scan looks for no solutions, and its untouched count would show a misleading 0.
    if (c.way != Way::Scan) state.counters["solutions"] = static_cast<double>(count.notices);
}

// Every size but 10^7 is labelled 1M, so a new size needs a label here, or two cases would share
// one name.
std::string Lines(std::size_t lines) { return lines == 10'000'000 ? "10M" : "1M"; }

void Register()
{
    struct Corpus {
        const char* name;
        const std::vector<std::string>& (*phrases)();
    };
    for (const Corpus corpus : {Corpus{"ascii", AsciiCorpus}, Corpus{"nonascii", NonAsciiCorpus}}) {
        for (int rule : {1, 2}) {
            const std::string suffix = "/rule" + std::to_string(rule) + "/" + corpus.name;
            // The benchmarks run after Register has returned, so the lambda must copy rule and
            // corpus; references to these loop variables would dangle.
            benchmark::RegisterBenchmark(("P1/ApplyRule" + suffix).c_str(), [=](benchmark::State& s) {
                ApplyRuleOverCorpus(s, rule, corpus.phrases());
            })->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("P1/Kernel" + suffix).c_str(), [=](benchmark::State& s) {
                KernelOverCorpus(s, rule, corpus.phrases());
            })->Unit(benchmark::kMillisecond);
        }
    }
    struct Corpus2 {
        const char* name;
        const std::string& (*text)(std::size_t);
    };
    const auto add = [](const std::string& name, const Case& c) {
        // c is captured by value because the callers pass a temporary Case that is gone once add
        // returns.
        benchmark::RegisterBenchmark(name.c_str(), [c](benchmark::State& s) {
            RunCase(s, c);
        })->Unit(benchmark::kMillisecond);
    };
    for (const Corpus2 corpus : {Corpus2{"realistic", RealisticText}, Corpus2{"nonqualifying", NonQualifyingText}}) {
        for (const std::size_t lines : {std::size_t{1'000'000}, std::size_t{10'000'000}}) {
            const std::string tail = std::string("/") + corpus.name + "/" + Lines(lines);
            // The scan reads only the right text, so its letters and left column stay empty.
            add("P2/Scan" + tail, {Way::Scan, corpus.text, lines, {}, {}});
            add("P2/Search/sample" + tail, {Way::Search, corpus.text, lines, SampleLetters(), SampleLeft()});
            add("P2/Search/all4" + tail, {Way::Search, corpus.text, lines, SampleLetters(), kAllFourLeft});
            add("P2/SearchThroughLines/sample" + tail,
                {Way::SearchThroughLines, corpus.text, lines, SampleLetters(), SampleLeft()});
        }
    }
    // This case and the next differ only in the letter set, so their ratio shows what a set of
    // 10^5 characters costs over one of five.
    add("P2/LetterSet/aeiou/realistic/1M", {Way::Search, RealisticText, 1'000'000, "aeiou", kAllFourLeft});
    add("P2/LetterSet/long/realistic/1M", {Way::Search, RealisticText, 1'000'000, LongLetterSet(), kAllFourLeft});
}

}  // namespace
}  // namespace vowlix::bench

int main(int argc, char** argv)
{
    using vowlix::bench::Ratio;
    vowlix::bench::Register();
    // Each ratio names two benchmarks by the exact strings Register builds, so the names and the
    // loops below must follow any change there.
    std::vector<Ratio> ratios{
        Ratio{"P1/ApplyRule/rule1/ascii", "P1/Kernel/rule1/ascii", 3.0},
        Ratio{"P1/ApplyRule/rule2/ascii", "P1/Kernel/rule2/ascii", 3.0},
        Ratio{"P1/ApplyRule/rule1/nonascii", "P1/Kernel/rule1/nonascii", 3.0},
        Ratio{"P1/ApplyRule/rule2/nonascii", "P1/Kernel/rule2/nonascii", 3.0},
    };
    for (const char* corpus : {"realistic", "nonqualifying"}) {
        for (const char* lines : {"1M", "10M"}) {
            // For "realistic" and "10M" this is "/realistic/10M", the same tail that Register
            // makes from the corpus name and Lines.
            const std::string tail = std::string("/") + corpus + "/" + lines;
            // One run through the right column, or all four.
            ratios.push_back({"P2/Search/sample" + tail, "P2/Scan" + tail, 2.5});
            ratios.push_back({"P2/Search/all4" + tail, "P2/Scan" + tail, 4.0});
            ratios.push_back({"P2/SearchThroughLines/sample" + tail, "P2/Scan" + tail, 3.0});
        }
        for (const char* left : {"sample", "all4"}) {
            const std::string name = "P2/Search/" + std::string(left) + "/" + corpus;
            // The same search is set against itself at a tenth of the lines, to show whether the
            // time per line holds as the text grows.
            ratios.push_back({name + "/10M", name + "/1M", 1.3, 10});
        }
    }
    ratios.push_back({"P2/LetterSet/long/realistic/1M", "P2/LetterSet/aeiou/realistic/1M", 2.0});
    return vowlix::bench::RunWithRatios(argc, argv, std::move(ratios));
}
