// Binomial tails in log space, term by term.
#include "puzzle/features/chance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace vowlix::features {

// Scales by the largest term, so powers too small for a double still add up: -400 and -400 give
// -400 + log10(2), about -399.7.
double Log10Sum(std::span<const double> terms)
{
    if (terms.empty()) return -std::numeric_limits<double>::infinity();
    const double top = *std::max_element(terms.begin(), terms.end());
    // With every term -infinity, t - top would be NaN.
    if (std::isinf(top)) return top;
    double sum = 0;
    for (const double t : terms) sum += std::pow(10.0, t - top);
    return top + std::log10(sum);
}

double Log10Tail(std::size_t n, double p, std::size_t misses)
{
    // Also keeps the unsigned n - misses below from wrapping.
    if (misses >= n) return 0;
    // At p = 1, logQ is -infinity, and 0 * logQ at k = n would be NaN.
    if (p >= 1) return 0;
    const double logP = std::log10(p);
    const double logQ = std::log10(1 - p);
    const double ln10 = std::log(10.0);
    std::vector<double> terms;
    const auto nd = static_cast<double>(n);
    for (std::size_t k = n - misses; k <= n; ++k) {
        const auto kd = static_cast<double>(k);
        // lgamma(x + 1) is ln(x!), so large n never overflows a factorial.
        const double logChoose = (std::lgamma(nd + 1) - std::lgamma(kd + 1) - std::lgamma(nd - kd + 1)) / ln10;
        terms.push_back(logChoose + kd * logP + (nd - kd) * logQ);
    }
    // Rounding can lift the sum just above 0, a probability over 1.
    return std::min(0.0, Log10Sum(terms));
}

}  // namespace vowlix::features
