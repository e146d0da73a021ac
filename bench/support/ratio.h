// A ratio a benchmark run prints at its end: the median time of one case
// over that of its reference, measured in the same run.
#pragma once

#include <string>

namespace vowlix::bench {

struct Ratio {
    std::string measured;   // benchmark name
    std::string reference;  // benchmark name of the kernel it is held against
    double target;          // the ratio it should stay within
    // The reference's time is multiplied by this first: 10 holds a run over
    // 10^7 lines against ten runs over 10^6.
    double referenceScale = 1;
};

}  // namespace vowlix::bench
