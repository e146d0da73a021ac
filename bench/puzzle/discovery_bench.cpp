// Discovery: the left column's own analysis at 26 and 40 characters (goals
// 10 ms and 1 s), and discovery over a right column of 10^6 phrases against
// the plain search of the window's two letter sets with both rules, on the
// same text in the same run (goal: at most twice its time).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bench/puzzle/search_cases.h"
#include "bench/support/ratio_reporter.h"
#include "puzzle/discovery.h"

namespace vowlix::bench {
namespace {

// Counts what discovery tells, so that nothing is optimised away.
class CountingSink final : public DiscoverySink {
public:
    void FittingSets(const LeftColumn&, const EqualTotalSets& sets) override { told += sets.count.value_or(0); }
    void Groups(const LeftColumn&, const AlternationGroups& groups) override { told += groups.groups.size(); }
    void GroupSolution(std::size_t, std::string_view) override { ++told; }
    void NamedPassed(std::size_t, std::int32_t, std::int64_t) override { ++told; }
    void NamedSolution(std::size_t, std::int32_t, std::size_t, std::string_view) override { ++told; }
    void PropertyPassed(std::size_t, std::int64_t) override { ++told; }
    void PropertySolution(std::size_t, std::size_t, std::string_view) override { ++told; }
    std::uint64_t told = 0;
};

// Thirty phrases of 6 to 17 characters drawn from `alphabet` (UTF-8
// characters, one per entry) by a fixed generator; the last phrase takes
// every character the others missed, so all of them are in the column.
std::string LeftColumnOf(const std::vector<std::string_view>& alphabet)
{
    std::uint64_t state = 16;
    const auto next = [&] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<std::size_t>(state >> 33);
    };
    std::vector<bool> used(alphabet.size(), false);
    std::string text;
    for (int phrase = 0; phrase < 29; ++phrase) {
        const std::size_t length = 6 + next() % 12;
        for (std::size_t i = 0; i < length; ++i) {
            const std::size_t c = next() % alphabet.size();
            used[c] = true;
            text += alphabet[c];
        }
        text += '\n';
    }
    for (std::size_t c = 0; c < alphabet.size(); ++c) {
        if (!used[c]) text += alphabet[c];
    }
    return text + "ab\n";
}

std::vector<std::string_view> Letters(std::size_t count)
{
    static const std::vector<std::string_view> all = {
        "a", "b", "c", "d", "e", "f", "g", "h", "i",        "j",        "k",        "l",       "m", "n",
        "o", "p", "q", "r", "s", "t", "u", "v", "w",        "x",        "y",        "z",       "0", "1",
        "2", "3", "4", "5", "6", "7", "8", "9", "\xC3\xA9", "\xC3\xBC", "\xC3\xB1", "\xC3\xA7"};
    return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count)};
}

void LeftColumnAlone(benchmark::State& state, std::size_t letters)
{
    const std::string left = LeftColumnOf(Letters(letters));
    DiscoveryInput input;
    input.leftText = left;
    for (auto _ : state) {
        CountingSink sink;
        RunDiscovery(input, sink);
        benchmark::DoNotOptimize(sink.told);
    }
}

constexpr std::size_t kLines = 1'000'000;

void DiscoverOverRight(benchmark::State& state)
{
    DiscoveryInput input;
    input.leftText = SampleLeft();
    input.rightText = RealisticText(kLines);
    std::uint64_t told = 0;
    for (auto _ : state) {
        CountingSink sink;
        RunDiscovery(input, sink);
        told = sink.told;
    }
    state.counters["told"] = static_cast<double>(told);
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
    for (const std::size_t letters : {std::size_t{26}, std::size_t{40}}) {
        benchmark::RegisterBenchmark(("D1/LeftColumn/" + std::to_string(letters)).c_str(), [=](benchmark::State& s) {
            LeftColumnAlone(s, letters);
        })->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("D2/Discover/sample/1M", DiscoverOverRight)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("D2/Search/sample/1M", SearchOverRight)->Unit(benchmark::kMillisecond);
    return RunWithRatios(argc, argv, {Ratio{"D2/Discover/sample/1M", "D2/Search/sample/1M", 2.0}});
}
