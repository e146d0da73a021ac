// Counting the fitting subsets by meeting in the middle.
//
// A set fits when, for every phrase p, the sum over its characters c of
// n_p(c) - n_1(c) is 0: a subset sum of the characters' difference vectors.
// Each vector is reduced to a key, its dot product with random weights in
// two lanes modulo the prime 2^61 - 1, so that a sum's key is the sum of the
// keys; a non-zero vector gets key 0 with a chance of about 2^-122. The keys
// of every subset of each half of the alphabet are listed and sorted, and
// the pairs that cancel are counted in one merge. Characters whose vector is
// zero fit with any set and double the count each. The smallest sets are
// found by walking subsets in size order; each is checked exactly.
#include "puzzle/count_subsets.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vowlix {
namespace {

constexpr std::uint64_t kPrime = (std::uint64_t{1} << 61) - 1;

using Key = std::array<std::uint64_t, 2>;

std::uint64_t AddMod(std::uint64_t a, std::uint64_t b)
{
    const std::uint64_t sum = a + b;  // both below 2^61: no overflow
    return sum >= kPrime ? sum - kPrime : sum;
}

Key Add(const Key& a, const Key& b) { return {AddMod(a[0], b[0]), AddMod(a[1], b[1])}; }

Key Negated(const Key& a) { return {a[0] == 0 ? 0 : kPrime - a[0], a[1] == 0 ? 0 : kPrime - a[1]}; }

// a * b modulo the prime, for a, b below 2^61, in 32-bit halves so that it
// needs no 128-bit type (32-bit Windows has none).
std::uint64_t MulMod(std::uint64_t a, std::uint64_t b)
{
    std::uint64_t result = 0;
    std::uint64_t base = a;
    while (b != 0) {
        if (b & 1) result = AddMod(result, base);
        base = AddMod(base, base);
        b >>= 1;
    }
    return result;
}

std::uint64_t SplitMix(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// What discovery needs of each alphabet character, gathered in one walk
// over the phrases (a left column may be a long list): its key, and whether
// every phrase holds it equally often.
struct CharSummary {
    std::vector<Key> keys;
    std::vector<bool> alike;
};

CharSummary Summarise(const LeftColumn& left)
{
    const std::size_t n = left.alphabet.size();
    std::uint64_t state = 0x5EEDC0DEull;
    // key(c) = sum over p of (n_p(c) - n_1(c)) w_p: each occurrence adds
    // its phrase's weight, and n_1(c) times the sum of all weights goes.
    std::vector<Key> sums(n, Key{0, 0});
    Key allWeights{0, 0};
    // Every phrase holds c equally often exactly when the first holds it
    // (every alphabet character is in some phrase) and each phrase holds it
    // as often as the first.
    std::vector<std::int64_t> first(n, 0);
    std::vector<std::size_t> asOften(n, 0);
    std::vector<std::int64_t> here(n, 0);
    std::vector<std::size_t> touched;
    for (std::size_t p = 0; p < left.chars.size(); ++p) {
        const Key weight = {SplitMix(state) % kPrime, SplitMix(state) % kPrime};
        allWeights = Add(allWeights, weight);
        for (const Char ch : left.chars[p]) {
            const std::size_t c = left.IndexOf(ch);
            sums[c] = Add(sums[c], weight);
            if (here[c]++ == 0) touched.push_back(c);
        }
        for (const std::size_t c : touched) {
            if (p == 0) first[c] = here[c];
            if (here[c] == first[c]) ++asOften[c];
            here[c] = 0;
        }
        touched.clear();
    }
    CharSummary summary;
    summary.keys.resize(n);
    summary.alike.resize(n);
    for (std::size_t c = 0; c < n; ++c) {
        const auto n1 = static_cast<std::uint64_t>(first[c]);
        summary.keys[c] =
            Add(sums[c], Negated({MulMod(n1 % kPrime, allWeights[0]), MulMod(n1 % kPrime, allWeights[1])}));
        summary.alike[c] = first[c] > 0 && asOften[c] == left.chars.size();
    }
    return summary;
}

// The keys of every subset of `keys`, sorted.
std::vector<Key> SubsetKeys(const std::vector<Key>& keys)
{
    std::vector<Key> sums(std::size_t{1} << keys.size());
    sums[0] = Key{0, 0};
    std::size_t filled = 1;
    for (const Key& k : keys) {
        for (std::size_t i = 0; i < filled; ++i) sums[filled + i] = Add(sums[i], k);
        filled *= 2;
    }
    std::sort(sums.begin(), sums.end());
    return sums;
}

// Subsets, the empty one included, whose keys sum to 0.
std::uint64_t CancellingSubsets(const std::vector<Key>& keys)
{
    const std::size_t half = keys.size() / 2;
    const std::vector<Key> low = SubsetKeys({keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(half)});
    std::vector<Key> high = SubsetKeys({keys.begin() + static_cast<std::ptrdiff_t>(half), keys.end()});
    for (Key& k : high) k = Negated(k);
    std::sort(high.begin(), high.end());
    std::uint64_t total = 0;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < low.size() && j < high.size()) {
        if (low[i] < high[j]) {
            ++i;
        } else if (high[j] < low[i]) {
            ++j;
        } else {
            std::size_t lowEnd = i;
            std::size_t highEnd = j;
            while (lowEnd < low.size() && low[lowEnd] == low[i]) ++lowEnd;
            while (highEnd < high.size() && high[highEnd] == high[j]) ++highEnd;
            total += static_cast<std::uint64_t>(lowEnd - i) * (highEnd - j);
            i = lowEnd;
            j = highEnd;
        }
    }
    return total;
}

// Walks the subsets of each size in order of their characters, keeping the
// ones that fit, until `wanted` are found, `known` (if any) are found, or
// the steps run out.
class SmallestSearch {
public:
    SmallestSearch(const LeftColumn& left, const std::vector<Key>& keys) : left_(left), keys_(keys) {}

    std::optional<std::vector<FittingSet>> Find(std::size_t wanted, std::optional<std::uint64_t> known)
    {
        const std::size_t n = keys_.size();
        if (known && *known < wanted) wanted = static_cast<std::size_t>(*known);
        for (std::size_t size = 1; size <= n && found_.size() < wanted; ++size) {
            size_ = size;
            wanted_ = wanted;
            chosen_.clear();
            if (!Walk(0, Key{0, 0})) return std::nullopt;
        }
        return std::move(found_);
    }

private:
    // False when the steps ran out.
    bool Walk(std::size_t from, const Key& sum)
    {
        if (++steps_ > kSmallestSearchSteps) return false;
        if (chosen_.size() == size_) {
            if (sum == Key{0, 0}) Check();
            return true;
        }
        const std::size_t n = keys_.size();
        for (std::size_t c = from; c + (size_ - chosen_.size()) <= n && found_.size() < wanted_; ++c) {
            chosen_.push_back(c);
            const bool more = Walk(c + 1, Add(sum, keys_[c]));
            chosen_.pop_back();
            if (!more) return false;
        }
        return true;
    }

    // Keeps the chosen set if every phrase truly holds the same number.
    void Check()
    {
        if (tallies_.empty()) Tally();
        std::int64_t reference = 0;
        for (std::size_t p = 0; p < tallies_.size(); ++p) {
            std::int64_t total = 0;
            for (const std::size_t c : chosen_) {
                const auto it = std::lower_bound(tallies_[p].begin(), tallies_[p].end(), std::pair{c, std::int64_t{0}});
                if (it != tallies_[p].end() && it->first == c) total += it->second;
            }
            if (p == 0) reference = total;
            if (total != reference) return;
        }
        std::vector<Char> set;
        for (const std::size_t c : chosen_) set.push_back(left_.alphabet[c]);
        found_.push_back({std::move(set), reference});
    }

    // Each phrase's characters by alphabet position with their counts, read
    // once on the first check, so that a check costs the chosen characters
    // and not every character of a long phrase.
    void Tally()
    {
        std::vector<std::int64_t> here(keys_.size(), 0);
        tallies_.resize(left_.chars.size());
        for (std::size_t p = 0; p < left_.chars.size(); ++p) {
            auto& tally = tallies_[p];
            for (const Char ch : left_.chars[p]) {
                const std::size_t c = left_.IndexOf(ch);
                if (here[c]++ == 0) tally.emplace_back(c, 0);
            }
            for (auto& [c, n] : tally) {
                n = here[c];
                here[c] = 0;
            }
            std::sort(tally.begin(), tally.end());
        }
    }

    const LeftColumn& left_;
    const std::vector<Key>& keys_;
    std::vector<std::size_t> chosen_;
    std::vector<FittingSet> found_;
    std::vector<std::vector<std::pair<std::size_t, std::int64_t>>> tallies_;  // by phrase
    std::size_t size_ = 0;
    std::size_t wanted_ = 0;
    std::uint64_t steps_ = 0;
};

}  // namespace

EqualTotalSets FindEqualTotalSets(const LeftColumn& left, std::size_t wanted)
{
    const CharSummary summary = Summarise(left);
    EqualTotalSets result;
    std::vector<Key> differing;
    std::size_t alike = 0;  // characters every phrase holds equally often
    for (std::size_t c = 0; c < summary.keys.size(); ++c) {
        if (summary.alike[c]) {
            ++alike;
        } else {
            differing.push_back(summary.keys[c]);
        }
    }
    if (differing.size() <= kMaxCountedLetters && left.alphabet.size() <= 63) {
        result.count = (CancellingSubsets(differing) << alike) - 1;
    }
    result.smallest = SmallestSearch(left, summary.keys).Find(wanted, result.count);
    return result;
}

}  // namespace vowlix
