// A plain benchmark runner for builds without Google Benchmark (the Windows
// build, run under Wine) and for comparing those builds with the native one
// on equal terms: every round runs each case once, the cases taking turns in
// a rotating order, so that a noisy machine slows all of them alike. Prints
// each case's median and its ratios.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bench/support/ratio.h"

namespace vowlix::bench {

struct TimedCase {
    std::string name;
    std::function<void()> run;  // one iteration
};

// Options: --rounds=N (default 11), --filter=TEXT (cases whose name holds
// TEXT). Returns the process exit code.
int RunInterleaved(int argc, char** argv, const std::vector<TimedCase>& cases, const std::vector<Ratio>& ratios);

}  // namespace vowlix::bench
