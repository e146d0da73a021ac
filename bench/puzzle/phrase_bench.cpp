// The phrase search over a right column of 10^6 lines against the plain
// search of rules 1 and 2 with the window's two letter sets, in one run:
// the twelve properties, rules 3 and 4 with the same two sets, and all of
// them together, first with every run reading the whole right column, then
// as a puzzle's left column leaves them.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "bench/puzzle/search_cases.h"
#include "bench/support/ratio_reporter.h"
#include "puzzle/phrase_properties.h"
#include "puzzle/phrase_search.h"

namespace vowlix::bench {
namespace {

constexpr std::size_t kLines = 1'000'000;

// Counts the solutions, of rule runs and property runs alike.
class SolutionCount final : public SearchSink, public PropertySink {
public:
    std::size_t solutions = 0;
    void LeftFailed(std::int32_t, std::int64_t, std::int64_t, bool, std::string_view) override {}
    void LeftPassed(std::int32_t, std::int64_t) override {}
    void Solution(std::int32_t, std::int64_t, std::size_t, std::string_view) override { ++solutions; }
    void NoSolution(std::int32_t, std::int64_t) override {}
    void LeftFailed(std::size_t, std::int64_t, std::string_view) override {}
    void LeftPassed(std::size_t) override {}
    void Solution(std::size_t, std::size_t, std::string_view) override { ++solutions; }
    void NoSolution(std::size_t) override {}
};

std::vector<std::size_t> AllProperties()
{
    std::vector<std::size_t> all;
    for (std::size_t p = 0; p < kPhraseProperties.size(); ++p) all.push_back(p);
    return all;
}

void Solutions(benchmark::State& state, std::size_t solutions)
{
    state.counters["solutions"] = static_cast<double>(solutions);
    state.counters["ns/line"] =
        benchmark::Counter(static_cast<double>(kLines) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A puzzle's left column: each fruit holds one different vowel of "aeiou",
// so rule 3 with it reads the right column, and no other run of these.
constexpr std::string_view kFruitLeft = "Banana\nCherry\nKiwi\nPlum\nDill";

// Rules 1 and 2, "aeiou" and "aeiouy", with a left column all four runs
// pass or with the sample's (only rule 2 with "aeiouy" passes it).
void PlainSearch(benchmark::State& state, std::string_view left)
{
    const std::string& right = RealisticText(kLines);
    SearchCount count;
    for (auto _ : state) {
        count = CoreSearch(SampleLetters(), left, right);
        benchmark::ClobberMemory();
    }
    Solutions(state, count.notices);
}

// With an empty left column every run passes it (the letter sum's reference
// is 0), so every run reads every right phrase.
void PhraseSearch(benchmark::State& state, bool rules, bool properties, std::string_view left = {})
{
    PhraseSearchInput input;
    input.leftText = left;
    input.rule3 = input.rule4 = rules;
    input.letterSets = {"aeiou", "aeiouy"};
    if (properties) input.properties = AllProperties();
    input.rightText = RealisticText(kLines);
    std::size_t solutions = 0;
    for (auto _ : state) {
        SolutionCount count;
        RunPhraseSearch(input, count, count);
        solutions = count.solutions;
        benchmark::ClobberMemory();
    }
    Solutions(state, solutions);
}

void Register()
{
    benchmark::RegisterBenchmark("P7/Plain/rules12/1M", [](benchmark::State& s) {
        PlainSearch(s, kAllFourLeft);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("P7/Plain/rules12/sample/1M", [](benchmark::State& s) {
        PlainSearch(s, SampleLeft());
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("P7/Properties/1M", [](benchmark::State& s) {
        PhraseSearch(s, false, true);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("P7/Rules34/1M", [](benchmark::State& s) {
        PhraseSearch(s, true, false);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("P7/Rules34AndProperties/1M", [](benchmark::State& s) {
        PhraseSearch(s, true, true);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("P7/Rules34AndProperties/fruit/1M", [](benchmark::State& s) {
        PhraseSearch(s, true, true, kFruitLeft);
    })->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace vowlix::bench

int main(int argc, char** argv)
{
    using vowlix::bench::Ratio;
    vowlix::bench::Register();
    return vowlix::bench::RunWithRatios(
        argc, argv,
        {Ratio{"P7/Properties/1M", "P7/Plain/rules12/1M", 2.0}, Ratio{"P7/Rules34/1M", "P7/Plain/rules12/1M", 2.0},
         Ratio{"P7/Rules34AndProperties/1M", "P7/Plain/rules12/1M", 2.0},
         Ratio{"P7/Rules34AndProperties/fruit/1M", "P7/Plain/rules12/sample/1M", 2.0}});
}
