// Fuzzes discovery's left-column analysis against every subset of a small
// left alphabet, each tried with the rules as the reference reads them
// (fuzz/reference_text.h): rule 2's groups and first blocking pair, which
// right phrases alternate under some set the groups allow, and rule 1's
// count of fitting sets with the smallest of them.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_pieces.h"
#include "fuzz/reference_text.h"
#include "puzzle/alternation_groups.h"
#include "puzzle/count_subsets.h"
#include "puzzle/left_column.h"

namespace {

using reference::Char;

// Every subset of this many characters is tried.
constexpr std::size_t kMostLetters = 11;

// Sorts and then removes repeats, in that order because std::unique only drops equal neighbours.
// The ascending result fixes what each mask bit means in Subset and can be compared directly with
// the column's own alphabet.
std::vector<Char> Alphabet(const std::vector<std::vector<Char>>& phrases)
{
    std::vector<Char> alphabet;
    for (const auto& p : phrases) alphabet.insert(alphabet.end(), p.begin(), p.end());
    std::sort(alphabet.begin(), alphabet.end());
    alphabet.erase(std::unique(alphabet.begin(), alphabet.end()), alphabet.end());
    return alphabet;
}

// Bit i of the mask takes alphabet[i], so mask 5 (binary 101) over {a, b, c} gives {a, c}. A
// sorted alphabet gives a sorted set, which CheckCount relies on when it compares sets. The
// alphabet must stay under 32 characters for the shifts to hold.
std::vector<Char> Subset(const std::vector<Char>& alphabet, std::uint32_t mask)
{
    std::vector<Char> set;
    for (std::size_t i = 0; i < alphabet.size(); ++i) {
        if (mask >> i & 1) set.push_back(alphabet[i]);
    }
    return set;
}

// True for an empty list of phrases, whatever the set.
bool AllAlternate(const std::vector<Char>& set, const std::vector<std::vector<Char>>& phrases)
{
    return std::all_of(phrases.begin(), phrases.end(),
                       [&](const auto& p) { return reference::Evaluate(set, p).alternates; });
}

// The product's characters are the reference's: the same numbering of
// code points and bytes that are not UTF-8.
std::vector<Char> Chars(const std::vector<vowlix::Char>& chars) { return {chars.begin(), chars.end()}; }

void CheckGroups(const std::vector<std::vector<Char>>& left, const std::vector<Char>& alphabet,
                 const vowlix::LeftColumn& column, const vowlix::AlternationGroups& groups,
                 const std::vector<std::string>& right)
{
    // The first pair, in reading order, that no set can put on opposite
    // sides together with the pairs before it.
    std::vector<std::pair<Char, Char>> pairs;
    // Runs parallel to pairs and holds the 1-based number of the phrase each pair came from. Pairs
    // never span two phrases.
    std::vector<std::size_t> wordOf;
    for (std::size_t w = 0; w < left.size(); ++w) {
        for (std::size_t i = 1; i < left[w].size(); ++i) {
            pairs.emplace_back(left[w][i - 1], left[w][i]);
            wordOf.push_back(w + 1);
        }
    }
    const std::uint32_t subsets = std::uint32_t{1} << alphabet.size();
    std::vector<bool> fits(subsets, true);
    std::size_t fitting = subsets;
    // pairs.size() stands for "nothing blocks" and also keeps the loop below running.
    std::size_t blocked = pairs.size();
    // Each round strikes out the sets that the k-th pair rules out. For phrases ab, bc and ca, the
    // 8 subsets shrink to 4, then to 2 ({b} and {a, c}), then to 0, so blocked is 2 and the word
    // reported must be 3.
    for (std::size_t k = 0; k < pairs.size() && blocked == pairs.size(); ++k) {
        for (std::uint32_t mask = 0; mask < subsets; ++mask) {
            if (!fits[mask]) continue;
            const std::vector<Char> set = Subset(alphabet, mask);
            const bool a = std::find(set.begin(), set.end(), pairs[k].first) != set.end();
            const bool b = std::find(set.begin(), set.end(), pairs[k].second) != set.end();
            // Both in the set or both outside it means the pair does not alternate. A doubled
            // character always lands here, so it blocks at once.
            if (a == b) {
                fits[mask] = false;
                --fitting;
            }
        }
        if (fitting == 0) blocked = k;
    }
    FUZZ_CHECK(groups.blocked.has_value() == (blocked < pairs.size()));
    // With a blocking pair no groups may be reported, and there is nothing left to test the right
    // phrases against.
    if (groups.blocked) {
        FUZZ_CHECK(groups.blocked->word == wordOf[blocked]);
        FUZZ_CHECK(groups.blocked->first == pairs[blocked].first && groups.blocked->second == pairs[blocked].second);
        FUZZ_CHECK(groups.groups.empty());
        return;
    }
    // A set fits exactly when it takes one whole side of every group.
    std::size_t grouped = 0;
    for (const vowlix::AlternationGroup& g : groups.groups) {
        FUZZ_CHECK(!g.first.empty() && std::is_sorted(g.first.begin(), g.first.end()));
        // The side holding the smaller first character must come first, which leaves one valid way
        // to write a group. An empty second side is allowed.
        FUZZ_CHECK(g.second.empty() || g.first.front() < g.second.front());
        grouped += g.first.size() + g.second.size();
    }
    // Catches a character left out of the groups or listed twice.
    FUZZ_CHECK(grouped == alphabet.size());
    for (std::uint32_t mask = 0; mask < subsets; ++mask) {
        const std::vector<Char> set = Subset(alphabet, mask);
        const auto holds = [&](Char c) { return std::find(set.begin(), set.end(), c) != set.end(); };
        bool bySides = true;
        for (const vowlix::AlternationGroup& g : groups.groups) {
            // For a group whose second side is empty, this asks for all of the first side and the
            // next test for none of it, so either choice passes but a split does not.
            const bool first = std::all_of(g.first.begin(), g.first.end(), holds) &&
                std::none_of(g.second.begin(), g.second.end(), holds);
            const bool second = std::all_of(g.second.begin(), g.second.end(), holds) &&
                std::none_of(g.first.begin(), g.first.end(), holds);
            bySides = bySides && (first || second);
        }
        // The groups, whole-phrase evaluation and the pair-by-pair elimination above must all
        // agree on each set, the empty one included.
        FUZZ_CHECK(bySides == AllAlternate(set, left));
        FUZZ_CHECK(fits[mask] == bySides);
    }
    // A right phrase qualifies when some set of the characters of both
    // columns lets it and the whole left column alternate.
    vowlix::GroupAlternation test(column, groups);
    for (const std::string& phrase : right) {
        const std::vector<Char> chars = reference::Normalised(phrase, true);
        std::vector<std::vector<Char>> both = left;
        both.push_back(chars);
        const std::vector<Char> all = Alphabet(both);
        // Up to three characters beyond the left column's cap are tried, at most 2^14 = 16384
        // sets; richer phrases are skipped to keep a run short.
        if (all.size() > kMostLetters + 3) continue;
        bool some = false;
        for (std::uint32_t mask = 0; mask < (std::uint32_t{1} << all.size()) && !some; ++mask) {
            some = AllAlternate(Subset(all, mask), both);
        }
        FUZZ_CHECK(test.Alternates(std::string_view(phrase)) == some);
    }
}

void CheckCount(const std::vector<std::vector<Char>>& left, const std::vector<Char>& alphabet,
                const vowlix::EqualTotalSets& found)
{
    struct Fit {
        std::vector<Char> set;
        std::int64_t total;
    };
    std::vector<Fit> every;
    // Starts at 1 because the empty set is not counted. With an empty alphabet the loop never
    // runs, and a count of 0 with an empty list is expected.
    for (std::uint32_t mask = 1; mask < (std::uint32_t{1} << alphabet.size()); ++mask) {
        const std::vector<Char> set = Subset(alphabet, mask);
        // The first phrase's total is the yardstick the others must match.
        const std::int64_t total = left.empty() ? 0 : reference::Evaluate(set, left[0]).counts[0];
        const bool same = std::all_of(left.begin(), left.end(),
                                      [&](const auto& p) { return reference::Evaluate(set, p).counts[0] == total; });
        if (same) every.push_back({set, total});
    }
    // Smaller sets come first, then character order, so {z} precedes {a, b}.
    std::stable_sort(every.begin(), every.end(), [](const Fit& a, const Fit& b) {
        return a.set.size() != b.set.size() ? a.set.size() < b.set.size() : a.set < b.set;
    });
    FUZZ_CHECK(found.count.has_value() && *found.count == every.size());
    FUZZ_CHECK(found.smallest.has_value());
    // The list stops at ten while the count does not: 25 fitting sets give a count of 25 and ten
    // entries.
    FUZZ_CHECK(found.smallest->size() == std::min<std::size_t>(every.size(), 10));
    for (std::size_t i = 0; i < found.smallest->size(); ++i) {
        FUZZ_CHECK(Chars((*found.smallest)[i].chars) == every[i].set);
        FUZZ_CHECK((*found.smallest)[i].total == every[i].total);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const std::string leftText = fuzz_pieces::Text(data, 24);
    std::vector<std::string> right;
    const std::size_t rights = data.ConsumeIntegralInRange<std::size_t>(0, 4);
    for (std::size_t i = 0; i < rights; ++i) right.push_back(fuzz_pieces::Text(data, 8));

    const vowlix::LeftColumn column = vowlix::ReadLeftColumn(leftText);
    std::vector<std::vector<Char>> left;
    for (const std::string_view phrase : column.phrases) left.push_back(reference::Normalised(phrase, true));
    for (std::size_t i = 0; i < left.size(); ++i) FUZZ_CHECK(Chars(column.chars[i]) == left[i]);
    const std::vector<Char> alphabet = Alphabet(left);
    FUZZ_CHECK(Chars(column.alphabet) == alphabet);
    // Comes after the checks on reading, so texts with large alphabets still test those. The cap
    // holds the subset loops to 2^11 = 2048 masks.
    if (alphabet.size() > kMostLetters) return 0;

    CheckGroups(left, alphabet, column, vowlix::FindAlternationGroups(column), right);
    // Runs even when a pair blocks alternation, since equal totals do not depend on it.
    CheckCount(left, alphabet, vowlix::FindEqualTotalSets(column));
    return 0;
}
