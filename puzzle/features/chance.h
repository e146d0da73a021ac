// The arithmetic of chance: how likely it is that n phrases drawn at random
// hold a feature whose base rate is p, with some allowed to miss. Chances
// are kept as log10, as they run far below what a double holds near 0.
#pragma once

#include <cstddef>
#include <span>

namespace vowlix::features {

// log10 of P(X >= n - misses) for X ~ Binomial(n, p): at most `misses` of
// n phrases miss. p in (0, 1].
double Log10Tail(std::size_t n, double p, std::size_t misses);

// log10 of the sum of 10^x over `terms`; -infinity for none.
double Log10Sum(std::span<const double> terms);

// A base rate from `hits` of `samples`, smoothed so that nothing is taken
// as impossible or certain.
inline double SmoothedRate(std::size_t hits, std::size_t samples)
{
    return (static_cast<double>(hits) + 0.5) / (static_cast<double>(samples) + 1.0);
}

}  // namespace vowlix::features
