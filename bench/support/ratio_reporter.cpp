// The ratio reporter: collects the time per iteration of every run.
#include "bench/support/ratio_reporter.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace vowlix::bench {
namespace {

// GetAdjustedRealTime gives the time in the run's own unit, so it is divided down to seconds
// before cases with different units are compared: 250 in kMicrosecond becomes 250 / 1e6 = 0.00025.
double Seconds(const benchmark::BenchmarkReporter::Run& run)
{
    double unitsPerSecond = 1e9;
    switch (run.time_unit) {
        case benchmark::kNanosecond:
            unitsPerSecond = 1e9;
            break;
        case benchmark::kMicrosecond:
            unitsPerSecond = 1e6;
            break;
        case benchmark::kMillisecond:
            unitsPerSecond = 1e3;
            break;
        case benchmark::kSecond:
            unitsPerSecond = 1;
            break;
    }
    return run.GetAdjustedRealTime() / unitsPerSecond;
}

}  // namespace

RatioReporter::RatioReporter(std::vector<Ratio> ratios)
    : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular), ratios_(std::move(ratios))
{
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        // A run that failed has no usable time. It is kept out of the medians but still goes to
        // the console table below.
        if (run.error_occurred) continue;
        // Repeated runs with --benchmark_report_aggregates_only reach the
        // reporter as aggregates only; otherwise as single iterations.
        if (run.run_type == Run::RT_Iteration) {
            // The run name carries no aggregate suffix, so all repetitions of one case gather
            // under the same key.
            iterationSeconds_[run.run_name.str()].push_back(Seconds(run));
        } else if (run.aggregate_name == "median") {
            medianSeconds_[run.run_name.str()] = Seconds(run);
        }
    }
    // The base class prints the usual table; this override only records times on the way.
    ConsoleReporter::ReportRuns(runs);
}

double RatioReporter::MedianSeconds(const std::string& name) const
{
    // A median the library computed itself takes precedence over one worked out from single
    // iterations.
    if (const auto it = medianSeconds_.find(name); it != medianSeconds_.end()) return it->second;
    const auto it = iterationSeconds_.find(name);
    if (it == iterationSeconds_.end() || it->second.empty()) return -1;
    // Sorted in a copy, since this method is const and the record keeps its order of arrival.
    std::vector<double> seconds = it->second;
    std::sort(seconds.begin(), seconds.end());
    const std::size_t n = seconds.size();
    // Times 3, 1, 2 give the middle one, 2; times 4, 1, 3, 2 give (2 + 3) / 2 = 2.5.
    return n % 2 == 1 ? seconds[n / 2] : (seconds[n / 2 - 1] + seconds[n / 2]) / 2;
}

void RatioReporter::PrintRatios() const
{
    bool header = false;
    for (const Ratio& ratio : ratios_) {
        const double measured = MedianSeconds(ratio.measured);
        const double reference = MedianSeconds(ratio.reference);
        // A negative median means no time was recorded. A reference of zero is skipped too,
        // because it is the divisor below.
        if (measured < 0 || reference <= 0) continue;
        if (!header) {
            std::printf("\nRatios (median time per iteration):\n");
            header = true;
        }
        // With 0.5 s measured, a reference of 0.04 s and a scale of 10, this is 0.5 / 0.4 = 1.25.
        const double value = measured / (reference * ratio.referenceScale);
        const bool ok = value <= ratio.target;
        const std::string referenceName = ratio.referenceScale == 1
            ? ratio.reference
            : std::to_string(static_cast<int>(ratio.referenceScale)) + " x " + ratio.reference;
        std::printf("  %-44s / %-48s = %5.2f  (target <= %.2f%s)\n", ratio.measured.c_str(), referenceName.c_str(),
                    value, ratio.target, ok ? "" : ", OVER");
    }
    std::fflush(stdout);
}

int RunWithRatios(int argc, char** argv, std::vector<Ratio> ratios)
{
    // Initialize takes the flags it knows out of argv, so whatever is left counts as unrecognized
    // and ends the program before a benchmark runs.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(std::move(ratios));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Must follow the run, which fills the reporter's two maps through ReportRuns.
    reporter.PrintRatios();
    return 0;
}

}  // namespace vowlix::bench
