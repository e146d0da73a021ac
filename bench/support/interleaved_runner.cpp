// The interleaved runner.
#include "bench/support/interleaved_runner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>

namespace vowlix::bench {
namespace {

// Runs the chosen cases in rounds, then prints medians, minimums and ratios. RunInterleaved
// collects the times by case name, reduces each list to its median and looks both sides of a ratio
// up in those medians. The median sorts its own copy of the values and needs at least one of them;
// an even count gives the mean of the middle two.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int RunInterleaved(int argc, char** argv, const std::vector<TimedCase>& all, const std::vector<Ratio>& ratios)
{
    int rounds = 11;
    std::string filter;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--rounds=")) {
            // Text that isn't a number reads as 0 and is raised to 1, so each case has at least
            // one time for its median.
            rounds = std::max(1, std::atoi(argv[i] + 9));
        } else if (arg.starts_with("--filter=")) {
            filter = arg.substr(9);
        } else {
            std::fprintf(stderr, "usage: %s [--rounds=N] [--filter=TEXT]\n", argv[0]);
            return 2;
        }
    }
    std::vector<const TimedCase*> cases;
    for (const TimedCase& c : all) {
        // An empty filter is found in any name, so without the option all cases run.
        if (c.name.find(filter) != std::string::npos) cases.push_back(&c);
    }
    // One untimed run of each first: corpora are made, pages are touched.
    for (const TimedCase* c : cases) c->run();
    std::map<std::string, std::vector<double>> times;
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t k = 0; k < cases.size(); ++k) {
            // With three cases, round 0 runs 0, 1, 2 and round 1 runs 1, 2, 0, so no case keeps
            // the same neighbour in time or the first place.
            const TimedCase& c = *cases[(k + static_cast<std::size_t>(round)) % cases.size()];
            const auto start = std::chrono::steady_clock::now();
            c.run();
            const auto stop = std::chrono::steady_clock::now();
            times[c.name].push_back(std::chrono::duration<double, std::milli>(stop - start).count());
        }
    }
    std::map<std::string, double> medians;
    std::printf("%-48s %12s %12s   (%d rounds)\n", "case", "median ms", "min ms", rounds);
    for (const TimedCase* c : cases) {
        const std::vector<double>& t = times[c->name];
        medians[c->name] = Median(t);
        std::printf("%-48s %12.3f %12.3f\n", c->name.c_str(), medians[c->name], *std::min_element(t.begin(), t.end()));
    }
    bool header = false;
    for (const Ratio& ratio : ratios) {
        const auto measured = medians.find(ratio.measured);
        const auto reference = medians.find(ratio.reference);
        // A ratio is left out when the filter dropped either side, or when a zero reference would
        // make the division meaningless.
        if (measured == medians.end() || reference == medians.end() || reference->second <= 0) continue;
        if (!header) {
            std::printf("\nRatios (median time per iteration):\n");
            header = true;
        }
        // With a scale of 10, 44 ms against 4 ms gives 44 / 40 = 1.10.
        const double value = measured->second / (reference->second * ratio.referenceScale);
        char scale[32] = "";
        if (ratio.referenceScale != 1) std::snprintf(scale, sizeof scale, "%g x ", ratio.referenceScale);
        std::printf("  %-40s / %s%-40s = %5.2f  (target <= %.2f%s)\n", ratio.measured.c_str(), scale,
                    ratio.reference.c_str(), value, ratio.target, value <= ratio.target ? "" : ", OVER");
    }
    std::fflush(stdout);
    // A ratio over its target is marked OVER in the output but doesn't change the exit code.
    return 0;
}

}  // namespace vowlix::bench
