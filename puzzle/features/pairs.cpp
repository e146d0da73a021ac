// Pairing the single features every left phrase holds.
#include "puzzle/features/pairs.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "puzzle/features/chance.h"
#include "puzzle/features/family_rules.h"

namespace vowlix::features {

bool Pairable(const Family& family) { return RuleOf(family) == 0 && &family != &kProperties; }

std::vector<FoundFeature> Pairs(std::span<const FoundFeature> singles, std::span<const HeldBits> held,
                                std::span<const std::vector<Value>> values, std::span<const std::size_t> familySizes,
                                std::size_t samples, std::size_t phrases)
{
    std::vector<FoundFeature> pairs;
    // For each part, as for a single feature: the members its family has,
    // and for one that agrees by the same value, each value it could have
    // shared.
    std::vector<double> choices;
    for (std::size_t i = 0; i < singles.size(); ++i) {
        std::vector<Value> distinct = values[i];
        std::sort(distinct.begin(), distinct.end());
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        std::erase(distinct, kNoValue);
        choices.push_back(std::log10(static_cast<double>(std::max<std::size_t>(familySizes[i], 1))) +
                          std::log10(static_cast<double>(std::max<std::size_t>(distinct.size(), 1))));
    }
    // A part given the other is tried with every other single.
    const double partners = std::log10(static_cast<double>(std::max<std::size_t>(singles.size(), 2) - 1));
    // Random phrases that hold each single: of pairs the random phrases
    // hold alike, one is kept, the commoner part first.
    std::vector<std::size_t> common;
    for (const HeldBits& bits : held) {
        std::size_t n = 0;
        for (const std::uint64_t w : bits) n += static_cast<std::size_t>(__builtin_popcountll(w));
        common.push_back(n);
    }
    // The chance that every left phrase holds y, given that they hold x:
    // the share of x's random phrases that hold y, drawn towards y's own
    // rate by kIndependence random phrases' worth, as a part that few
    // random phrases hold tells little of what else they hold.
    const auto given = [&](std::size_t x, std::size_t y, std::size_t both) {
        const double alone = SmoothedRate(common[y], samples);
        const double share =
            (static_cast<double>(both) + kIndependence * alone) / (static_cast<double>(common[x]) + kIndependence);
        return Log10Tail(phrases, std::min(1.0, share), 0) + partners + choices[y];
    };
    std::map<HeldBits, std::size_t> seen;  // the pair kept for the bits
    std::vector<std::size_t> pairCommon;   // its parts' random phrases
    HeldBits both(held.empty() ? 0 : held[0].size());
    for (std::size_t a = 0; a < singles.size(); ++a) {
        for (std::size_t b = a + 1; b < singles.size(); ++b) {
            std::size_t hits = 0;
            for (std::size_t w = 0; w < both.size(); ++w) {
                both[w] = held[a][w] & held[b][w];
                hits += static_cast<std::size_t>(__builtin_popcountll(both[w]));
            }
            const double chance =
                std::min(0.0, Log10Tail(phrases, SmoothedRate(hits, samples), 0) + choices[a] + choices[b]);
            // Rarer than either part, and each part more than the other
            // explains: else one part says it, or the other came by chance.
            if (chance > kNoise || chance >= *singles[a].chance || chance >= *singles[b].chance) continue;
            if (given(a, b, hits) > kNoise || given(b, a, hits) > kNoise) continue;
            const auto [first, second] = common[b] > common[a] ? std::pair(b, a) : std::pair(a, b);
            const auto [at, added] = seen.emplace(both, pairs.size());
            // Of pairs alike, the one of the fewest alternatives, its chance
            // the lowest; of those, the one of the commoner parts.
            if (!added) {
                const double kept = *pairs[at->second].chance;
                if (chance > kept || (chance == kept && common[first] + common[second] <= pairCommon[at->second]))
                    continue;
            }
            FoundFeature pair;
            pair.family = singles[first].family;
            pair.member = singles[first].member;
            pair.agreement = singles[first].agreement;
            pair.value = singles[first].value;
            pair.chance = chance;
            pair.name = singles[first].name + ", and " + singles[second].name;
            pair.parts = {singles[first], singles[second]};
            if (added) {
                pairs.push_back(std::move(pair));
                pairCommon.push_back(common[first] + common[second]);
            } else {
                pairs[at->second] = std::move(pair);
                pairCommon[at->second] = common[first] + common[second];
            }
        }
    }
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const FoundFeature& x, const FoundFeature& y) { return *x.chance < *y.chance; });
    if (pairs.size() > kMostPairs) pairs.resize(kMostPairs);
    return pairs;
}

}  // namespace vowlix::features
