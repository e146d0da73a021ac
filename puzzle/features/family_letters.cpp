// Counting a phrase's letters, by letter and by named set.
#include "puzzle/features/family_letters.h"

#include <algorithm>
#include <array>
#include <vector>

#include "puzzle/features/family_helpers.h"
#include "puzzle/features/phrase.h"

namespace vowlix::features {
namespace {

// Counts a phrase's letters in two ways: how often they occur, and how many different ones there
// are. Letter counts use members 0 to 25 for A to Z and the named sets from 26 on; the
// different-letter family puts the sets first and all letters last. Both work from the phrase's
// tally, and only the all-letters member also goes through the letters themselves. The evaluators
// and name functions must agree on this numbering.
std::size_t CountMembers(const FeatureData&) { return 26 + ClassCount(); }

void EvaluateCount(const Phrase& phrase, const FeatureData&, std::span<Value> out)
{
    // Each letter the phrase holds adds its count to the sets it is in: a
    // phrase holds few of the 26, which this reads once each.
    static const std::array<std::uint32_t, 26> kClassesOf = [] {
        // Turns the sets around: bit s of of[a] says that set s holds letter a. One 32-bit word
        // per letter leaves room for at most 32 sets.
        std::array<std::uint32_t, 26> of{};
        for (std::size_t s = 0; s < ClassBits().size(); ++s) {
            for (std::size_t a = 0; a < 26; ++a) of[a] |= (ClassBits()[s] >> a & 1) ? std::uint32_t{1} << s : 0;
        }
        return of;
    }();
    const auto& tally = phrase.Tally();
    // The set totals are added to below and so must start at 0; the 26 letter entries are simply
    // overwritten.
    std::fill(out.begin() + 26, out.end(), 0);
    for (std::size_t a = 0; a < 26; ++a) {
        out[a] = tally[a];
        if (tally[a] == 0) continue;
        for (std::uint32_t sets = kClassesOf[a]; sets != 0; sets &= sets - 1) out[26 + __builtin_ctz(sets)] += tally[a];
    }
}

// Must give the same value as EvaluateCount for the same member, but without filling a whole span.
// For a set it walks the set's letters instead of the phrase's.
Value EvaluateOneCount(const Phrase& phrase, const FeatureData&, std::size_t member)
{
    const auto& tally = phrase.Tally();
    if (member < 26) return tally[member];
    const std::uint32_t set = ClassBits()[member - 26];
    Value count = 0;
    for (std::uint32_t letters = set; letters != 0; letters &= letters - 1) count += tally[__builtin_ctz(letters)];
    return count;
}

std::string CountName(std::size_t member, Agreement agreement, Value value, const FeatureData&)
{
    if (member < 26) {
        const std::string letter(1, static_cast<char>('A' + member));
        if (agreement == Agreement::AtLeast) return letter + " at least " + Counted(value, "time", "times");
        return value == 0 ? "no " + letter : letter + " " + Counted(value, "time", "times");
    }
    const std::string set = ClassText(member - 26);
    if (agreement == Agreement::AtLeast) return "at least " + Number(value) + " of " + set;
    return value == 0 ? "none of " + set : Number(value) + " of " + set;
}

std::size_t DistinctMembers(const FeatureData&) { return ClassCount() + 1; }

void EvaluateDistinct(const Phrase& phrase, const FeatureData&, std::span<Value> out)
{
    std::uint32_t seen = 0;
    for (std::size_t a = 0; a < 26; ++a) seen |= phrase.Tally()[a] != 0 ? std::uint32_t{1} << a : 0;
    const auto& bits = ClassBits();
    for (std::size_t s = 0; s < bits.size(); ++s) out[s] = __builtin_popcount(seen & bits[s]);
    // All letters: A-Z and any other letter.
    std::vector<Char> others;
    for (const Char c : phrase.Letters()) {
        // An index of 26 marks a letter outside A to Z, which the 26-bit mask cannot record.
        if (AlphabetIndex(c) == 26) others.push_back(c);
    }
    // std::unique drops only neighbouring repeats, hence the sort. A, B, B, A and one other letter
    // twice give 2 + 1 = 3.
    std::sort(others.begin(), others.end());
    out[bits.size()] =
        __builtin_popcount(seen) + static_cast<Value>(std::unique(others.begin(), others.end()) - others.begin());
}

std::string DistinctName(std::size_t member, Agreement agreement, Value value, const FeatureData&)
{
    const std::string what = member < ClassCount() ? ClassText(member) : std::string("all letters");
    if (agreement == Agreement::AtLeast) return "at least " + Number(value) + " different letters of " + what;
    return Number(value) + " different letters of " + what;
}

}  // namespace

const Family kLetterCount = {"letter count", Kind::Count, CountMembers, EvaluateCount, CountName, EvaluateOneCount};
const Family kDistinctCount = {"different letters", Kind::Count, DistinctMembers, EvaluateDistinct, DistinctName};

}  // namespace vowlix::features
