// How often a phrase's letters come back.
#include "puzzle/features/family_repetition.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <vector>

#include "puzzle/features/family_helpers.h"
#include "puzzle/features/phrase.h"

namespace vowlix::features {
namespace {

// Every letter's uses, largest first; a letter outside A-Z counted too.
std::vector<Value> Uses(const Phrase& p)
{
    // The tally gives the counts of A-Z. Letters beyond it all share index 26, which can't tell
    // them apart, so they are collected and counted by themselves below.
    std::vector<Value> uses;
    uses.reserve(26);
    for (const std::uint32_t n : p.Tally()) {
        if (n != 0) uses.push_back(n);
    }
    std::vector<Char> others;
    for (const Char c : p.Letters()) {
        if (AlphabetIndex(c) == 26) others.push_back(c);
    }
    // Sorting puts equal letters side by side, so each stretch from i to j is one letter's uses.
    std::sort(others.begin(), others.end());
    for (std::size_t i = 0; i < others.size();) {
        std::size_t j = i;
        while (j < others.size() && others[j] == others[i]) ++j;
        uses.push_back(static_cast<Value>(j - i));
        i = j;
    }
    // Callers rely on this order: front() is the most uses and back() the fewest, and the packed
    // tallies come out the same whichever letters hold the counts.
    std::sort(uses.begin(), uses.end(), std::greater<>());
    return uses;
}

void EvaluateDoubled(const Phrase& p, const FeatureData&, std::span<Value> out)
{
    Value doubled = 0;
    const std::span<const Char> l = p.Letters();
    // Counts pairs, not runs: AAA gives 2. Starting at 1 leaves an empty phrase or a single letter
    // at 0.
    for (std::size_t i = 1; i < l.size(); ++i) doubled += l[i] == l[i - 1];
    out[0] = doubled;
}

std::string DoubledName(std::size_t, Agreement a, Value v, const FeatureData&)
{
    if (a == Agreement::AtLeast) return "at least " + Counted(v, "doubled letter", "doubled letters");
    return v == 0 ? std::string("no doubled letter") : Counted(v, "doubled letter", "doubled letters");
}

void EvaluateUses(const Phrase& p, const FeatureData&, std::span<Value> out)
{
    std::fill(out.begin(), out.end(), 0);
    for (const Value n : Uses(p)) {
        // Members 0-2 count letters used exactly 2, 3 and 4 times, members 3-5 those used at least
        // that often. BANANA has uses 3, 2, 1 and gives 1, 1, 0, 2, 1, 0.
        for (Value i = 2; i <= 4; ++i) {
            out[static_cast<std::size_t>(i - 2)] += n == i;
            out[static_cast<std::size_t>(i + 1)] += n >= i;
        }
    }
}

std::string UsesName(std::size_t member, Agreement a, Value v, const FeatureData&)
{
    // Reverses the numbering of EvaluateUses: member 4 gives 4 % 3 + 2 = 3, so "at least 3 times".
    const std::string times = Number(Value(member % 3) + 2) + " times";
    const std::string how = member < 3 ? "exactly " + times : "at least " + times;
    return (a == Agreement::AtLeast ? "at least " : "") + Counted(v, "letter", "letters") + " used " + how;
}

void EvaluateMostUses(const Phrase& p, const FeatureData&, std::span<Value> out)
{
    const std::vector<Value> uses = Uses(p);
    out[0] = uses.empty() ? 0 : uses.front();
}

std::string MostUsesName(std::size_t, Agreement a, Value v, const FeatureData&)
{
    if (a == Agreement::AtLeast) return "a letter used at least " + Counted(v, "time", "times");
    return "the most uses of one letter: " + Number(v);
}

// Up to fifteen letters used up to fifteen times, four bits each, below a
// 1 that marks where the tuple starts.
void EvaluateTallies(const Phrase& p, const FeatureData&, std::span<Value> out)
{
    const std::vector<Value> uses = Uses(p);
    out[0] = kNoValue;
    // As uses is sorted, front() alone shows whether every count fits its four bits; a 16 would
    // spill into the count above it. Fifteen counts take 60 bits and the marking 1 one more.
    if (uses.empty() || uses.size() > 15 || uses.front() > 15) return;
    Value packed = 1;
    // BANANA, with uses 3, 2, 1, packs to hexadecimal 1321.
    for (const Value n : uses) packed = packed << 4 | n;
    out[0] = packed;
}

std::string TalliesName(std::size_t, Agreement, Value v, const FeatureData&)
{
    // The width must stay the four bits EvaluateTallies packs with.
    return "letters used " + UnpackedTuple(v, 4).text + " times";
}

void EvaluateIsogram(const Phrase& p, const FeatureData&, std::span<Value> out)
{
    const std::vector<Value> uses = Uses(p);
    // The largest count being 1 means all are 1. An empty phrase is refused first, since front()
    // and back() need an element.
    out[0] = !uses.empty() && uses.front() == 1;
    // Largest equal to smallest means all counts are equal: NOON, with 2 and 2, holds this member,
    // while a phrase without repeats fails the test for at least 2.
    out[1] = !uses.empty() && uses.back() >= 2 && uses.front() == uses.back();
}

std::string IsogramName(std::size_t member, Agreement, Value, const FeatureData&)
{
    return member == 0 ? "no letter twice" : "every letter equally often, at least twice";
}

std::size_t DoubledSetMembers(const FeatureData&) { return ClassCount(); }

void EvaluateDoubledSet(const Phrase& p, const FeatureData&, std::span<Value> out)
{
    std::fill(out.begin(), out.end(), 0);
    const std::span<const Char> l = p.Letters();
    for (std::size_t i = 1; i < l.size(); ++i) {
        const std::size_t a = AlphabetIndex(l[i]);
        // A doubled letter outside A-Z is in no set, though EvaluateDoubled does count it.
        if (l[i] != l[i - 1] || a == 26) continue;
        // One pair counts in every set that has the letter, so the members may add up to more than
        // the number of doubled letters.
        for (std::size_t s = 0; s < ClassCount(); ++s) out[s] += ClassBits()[s] >> a & 1;
    }
}

std::string DoubledSetName(std::size_t member, Agreement a, Value v, const FeatureData&)
{
    const std::string of = " of " + ClassText(member);
    if (a == Agreement::AtLeast) return "at least " + Counted(v, "doubled letter", "doubled letters") + of;
    return (v == 0 ? std::string("no doubled letter") : Counted(v, "doubled letter", "doubled letters")) + of;
}

// A run of three letters or more that comes again further on, the two not
// overlapping: then its first three letters do, so three are enough. Each
// three letters' first place is kept; a later place at least three on
// repeats them.
void EvaluateRepeatedRun(const Phrase& p, const FeatureData&, std::span<Value> out)
{
    const std::span<const Char> l = p.Letters();
    out[0] = 0;
    std::unordered_map<std::uint64_t, std::size_t> first;
    // Written as i + 3 because size() - 3 would wrap round to a huge number for fewer than three
    // letters.
    for (std::size_t i = 0; i + 3 <= l.size(); ++i) {
        // Each letter gets 21 bits, enough for any Unicode code point (at most 10FFFF in
        // hexadecimal), so different triples never share a key.
        const std::uint64_t key = std::uint64_t{l[i]} << 42 | std::uint64_t{l[i + 1]} << 21 | l[i + 2];
        const auto [at, added] = first.emplace(key, i);
        // emplace leaves an existing entry alone, so at holds the earliest place, the one with the
        // best chance of being three or more back. MURMUR has MUR at 0 and 3 and holds; BANANA has
        // ANA at 1 and 3, which overlap, and does not.
        if (!added && i >= at->second + 3) {
            out[0] = 1;
            return;
        }
    }
}

std::string RepeatedRunName(std::size_t, Agreement, Value, const FeatureData&)
{
    return "a run of three letters or more that comes twice";
}

}  // namespace

const Family kDoubledInSet = {"doubled letters of a set", Kind::Count, DoubledSetMembers, EvaluateDoubledSet,
                              DoubledSetName};
const Family kRepeatedRun = {"a run that comes twice", Kind::YesNo, Fixed<1>, EvaluateRepeatedRun, RepeatedRunName};
const Family kDoubled = {"doubled letters", Kind::Count, Fixed<1>, EvaluateDoubled, DoubledName};
// The six must match the members EvaluateUses writes and UsesName words.
const Family kUses = {"letters used i times", Kind::Count, Fixed<6>, EvaluateUses, UsesName};
const Family kMostUses = {"most uses", Kind::Count, Fixed<1>, EvaluateMostUses, MostUsesName};
const Family kTallies = {"tallies", Kind::Value, Fixed<1>, EvaluateTallies, TalliesName};
const Family kIsogram = {"no letter twice", Kind::YesNo, Fixed<2>, EvaluateIsogram, IsogramName};

}  // namespace vowlix::features
