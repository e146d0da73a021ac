// Discovery over the table of features: six left phrases and their base
// rates over a 100,000-word base list (goal 100 ms; with pairs of features
// at most twice the time without), 1,000 left phrases
// (goal 1 s), one left phrase of 50 MB (goal 2 s), and discovery over a
// right column of 10^6 phrases against the plain search of the window's two
// letter sets with both rules, on the same text in the same run (goal: at
// most 3 times its time). The base list is the system's word list when
// there is one (/usr/share/dict/words, 104,334 words in wamerican), else
// 100,000 realistic phrases.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/puzzle/corpus.h"
#include "bench/puzzle/search_cases.h"
#include "bench/support/ratio_reporter.h"
#include "puzzle/box_lines.h"
#include "puzzle/features/discover.h"
#include "puzzle/features/discovery_text.h"

namespace vowlix::bench {
namespace {

const std::string& BaseText()
{
    static const std::string text = [] {
        std::ifstream file("/usr/share/dict/words", std::ios::binary);
        std::stringstream read;
        read << file.rdbuf();
        return file ? read.str() : RealisticBox(100'000, 22);
    }();
    return text;
}

const std::vector<std::string_view>& BaseLines()
{
    static const std::vector<std::string_view> lines = BoxLines(BaseText());
    return lines;
}

features::DiscoverInput Input(std::string_view left)
{
    features::DiscoverInput input;
    input.leftText = left;
    input.baseLines = BaseLines();
    return input;
}

void Run(benchmark::State& state, const features::DiscoverInput& input)
{
    std::size_t found = 0;
    for (auto _ : state) found = features::Discover(input).features.size();
    state.counters["features"] = static_cast<double>(found);
}

void SixLeft(benchmark::State& state) { Run(state, Input(SampleLeft())); }

// Six phrases without pairs of features, against which pairs cost is told;
// and six that share a pair (6 letters, ending in Y).
void SixLeftSingles(benchmark::State& state)
{
    features::DiscoverInput input = Input(SampleLeft());
    input.pairs = false;
    Run(state, input);
}

constexpr std::string_view kPairedLeft = "Anyway\nBakery\nCanopy\nDeputy\nFlurry\nGalaxy\n";

void SixPaired(benchmark::State& state) { Run(state, Input(kPairedLeft)); }

void SixPairedSingles(benchmark::State& state)
{
    features::DiscoverInput input = Input(kPairedLeft);
    input.pairs = false;
    Run(state, input);
}

void ThousandLeft(benchmark::State& state)
{
    static const std::string left = RealisticBox(1000, 5);
    Run(state, Input(left));
}

void OneLongLeft(benchmark::State& state)
{
    static const std::string left = [] {
        std::string text;
        const std::string& words = RealisticText(1'000'000);
        while (text.size() < 50'000'000) text += std::string_view(words).substr(0, 50'000'000 - text.size());
        std::replace(text.begin(), text.end(), '\n', ' ');
        return text;
    }();
    Run(state, Input(left));
}

constexpr std::size_t kLines = 1'000'000;

void DiscoverOverRight(benchmark::State& state)
{
    features::DiscoverInput input = Input(SampleLeft());
    input.rightText = RealisticText(kLines);
    // As the text and the windows keep them: every solution counted, the
    // first few kept.
    input.keptSolutions = features::kSolutionsShown;
    Run(state, input);
}

void SearchOverRight(benchmark::State& state)
{
    SearchCount count;
    for (auto _ : state) count = CoreSearch(SampleLetters(), SampleLeft(), RealisticText(kLines));
    state.counters["solutions"] = static_cast<double>(count.notices);
}

}  // namespace
}  // namespace vowlix::bench

int main(int argc, char** argv)
{
    using namespace vowlix::bench;
    benchmark::RegisterBenchmark("D1/Left/6", SixLeft)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("D1/Left/6/no pairs", SixLeftSingles)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("D1/Left/6 paired", SixPaired)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("D1/Left/6 paired/no pairs", SixPairedSingles)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("D1/Left/1000", ThousandLeft)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("D1/Left/one50MB", OneLongLeft)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("D2/Discover/sample/1M", DiscoverOverRight)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("D2/Search/sample/1M", SearchOverRight)->Unit(benchmark::kMillisecond);
    return RunWithRatios(
        argc, argv,
        {Ratio{"D1/Left/6", "D1/Left/6/no pairs", 2.0}, Ratio{"D1/Left/6 paired", "D1/Left/6 paired/no pairs", 2.0},
         Ratio{"D2/Discover/sample/1M", "D2/Search/sample/1M", 3.0}});
}
