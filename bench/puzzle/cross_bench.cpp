// The whole search against the memchr line scan, run by the plain
// interleaved runner so that the same binary builds for Linux and for
// Windows: the native figures and those under Wine come from the same code.
// --large adds the 10^7-line cases.
#include <cstring>
#include <string>
#include <vector>

#include "bench/puzzle/search_cases.h"
#include "bench/support/interleaved_runner.h"
#include "puzzle/box_lines.h"

namespace {

using namespace vowlix::bench;

// Each case stores its result here; as a volatile write can't be dropped, the compiler must keep
// the work that yields it.
volatile std::size_t sink;

// The cases run only after this returns. Their lambdas refer to the string that RealisticText
// returned by reference, not to a local copy, so that string must outlive the run.
void AddCases(std::vector<TimedCase>& cases, std::vector<Ratio>& ratios, std::size_t lines, const std::string& size)
{
    const std::string& right = RealisticText(lines);
    const std::string tail = "/realistic/" + size;
    cases.push_back({"Scan" + tail, [&right] { sink = MemchrLineScan(right); }});
    cases.push_back({"BoxLines" + tail, [&right] { sink = vowlix::BoxLines(right).size(); }});
    cases.push_back(
        {"Search/sample" + tail, [&right] { sink = CoreSearch(SampleLetters(), SampleLeft(), right).notices; }});
    cases.push_back(
        {"Search/all4" + tail, [&right] { sink = CoreSearch(SampleLetters(), kAllFourLeft, right).notices; }});
    cases.push_back({"SearchThroughLines/sample" + tail,
                     [&right] { sink = SearchThroughLines(SampleLetters(), SampleLeft(), right).notices; }});
    // A ratio finds its two cases by name, so both names share `tail`: for "1M",
    // "Search/sample/realistic/1M" is held against "Scan/realistic/1M".
    ratios.push_back({"Search/sample" + tail, "Scan" + tail, 2.5});
    ratios.push_back({"Search/all4" + tail, "Scan" + tail, 4.0});
    ratios.push_back({"SearchThroughLines/sample" + tail, "Scan" + tail, 3.0});
}

}  // namespace

int main(int argc, char** argv)
{
    bool large = false;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        // Taken out here, wherever it stands, so that the runner gets only the other arguments;
        // argv[0] stays first.
        if (std::strcmp(argv[i], "--large") == 0) {
            large = true;
        } else {
            args.push_back(argv[i]);
        }
    }
    std::vector<TimedCase> cases;
    std::vector<Ratio> ratios;
    AddCases(cases, ratios, 1'000'000, "1M");
    const std::string& right = RealisticText(1'000'000);
    // This case and the next differ in the letter set alone, so their ratio shows what a long set
    // costs.
    cases.push_back(
        {"LetterSet/aeiou/realistic/1M", [&right] { sink = CoreSearch("aeiou", kAllFourLeft, right).notices; }});
    cases.push_back(
        {"LetterSet/long/realistic/1M", [&right] { sink = CoreSearch(LongLetterSet(), kAllFourLeft, right).notices; }});
    ratios.push_back({"LetterSet/long/realistic/1M", "LetterSet/aeiou/realistic/1M", 2.0});
    if (large) {
        AddCases(cases, ratios, 10'000'000, "10M");
        // The 10M cases exist only with --large, so the ratios between sizes are added here too.
        // `name` must spell what AddCases built, such as "Search/all4/realistic/10M".
        for (const char* left : {"sample", "all4"}) {
            const std::string name = "Search/" + std::string(left) + "/realistic/";
            ratios.push_back({name + "10M", name + "1M", 1.3, 10});
        }
    }
    return RunInterleaved(static_cast<int>(args.size()), args.data(), cases, ratios);
}
