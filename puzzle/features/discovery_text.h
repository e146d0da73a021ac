// Discovery's outcome as a person reads it: the features, rarest first
// ("chance 1 in 10^7: NAME: N solutions" and the solutions), then rule 2's
// and rule 1's findings for any letter set. The same text in vowlix-search
// and in both windows.
#pragma once

#include <cstddef>
#include <string>

#include "puzzle/features/discover.h"

namespace vowlix::features {

// How many features the text shows unless all are asked for, and how many
// solutions of each.
inline constexpr std::size_t kFeaturesShown = 20;
inline constexpr std::size_t kSolutionsShown = 10;

std::string DiscoveryText(const DiscoverOutcome& outcome, bool all);

// "1 in 10^7.3"; "1 in 4" above 1 in 100.
std::string ChanceText(double log10Chance);

}  // namespace vowlix::features
