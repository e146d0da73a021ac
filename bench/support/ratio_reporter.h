// A console reporter that also prints, after the last benchmark, the ratio
// of each measured benchmark to its reference kernel from the same run.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/ratio.h"

namespace vowlix::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours the table only when it goes to a terminal.
    explicit RatioReporter(std::vector<Ratio> ratios);

    void ReportRuns(const std::vector<Run>& runs) override;

    // Prints one line per ratio whose two benchmarks ran, marking those
    // over their targets.
    void PrintRatios() const;

private:
    // Median of the recorded seconds per iteration, or a negative value.
    double MedianSeconds(const std::string& name) const;

    std::vector<Ratio> ratios_;
    std::map<std::string, std::vector<double>> iterationSeconds_;
    std::map<std::string, double> medianSeconds_;
};

// Runs the benchmarks the command line selects and prints the ratios.
int RunWithRatios(int argc, char** argv, std::vector<Ratio> ratios);

}  // namespace vowlix::bench
