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
                                std::span<const std::vector<Value>> values, std::size_t samples, std::size_t phrases)
{
    std::vector<FoundFeature> pairs;
    // The pairs tried, and for a part that agrees by the same value, each
    // value it could have shared.
    const double count = static_cast<double>(singles.size());
    const double tried = std::log10(std::max(1.0, count * (count - 1) / 2));
    std::vector<double> choices;
    for (const std::vector<Value>& each : values) {
        std::vector<Value> distinct = each;
        std::sort(distinct.begin(), distinct.end());
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        std::erase(distinct, kNoValue);
        choices.push_back(std::log10(static_cast<double>(std::max<std::size_t>(distinct.size(), 1))));
    }
    // Random phrases that hold each single: a pair the random phrases hold
    // as another does is kept in the plainest words, of the commonest
    // parts, the commoner first.
    std::vector<std::size_t> common;
    for (const HeldBits& bits : held) {
        std::size_t n = 0;
        for (const std::uint64_t w : bits) n += static_cast<std::size_t>(__builtin_popcountll(w));
        common.push_back(n);
    }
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
            const double bar = std::min(kNoise, std::min(*singles[a].chance, *singles[b].chance) + kPairGain);
            const double chance =
                std::min(0.0, Log10Tail(phrases, SmoothedRate(hits, samples), 0) + tried + choices[a] + choices[b]);
            if (chance > bar) continue;
            const auto [first, second] = common[b] > common[a] ? std::pair(b, a) : std::pair(a, b);
            const auto [at, added] = seen.emplace(both, pairs.size());
            if (!added && common[first] + common[second] <= pairCommon[at->second]) continue;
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
