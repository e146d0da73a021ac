// The four rules with every named set, in one walk over a phrase's
// characters for each set.
#include "puzzle/features/family_rules.h"

#include <vector>

#include "puzzle/features/family_helpers.h"
#include "puzzle/features/phrase.h"
#include "puzzle/phrase_properties.h"

namespace vowlix::features {
namespace {

const std::vector<std::uint32_t>& SetBits()
{
    static const std::vector<std::uint32_t> bits = [] {
        std::vector<std::uint32_t> all;
        for (const NamedSet& set : NamedSets()) all.push_back(LetterBits(set.letters));
        return all;
    }();
    return bits;
}

std::size_t SetMembers(const FeatureData&) { return NamedSets().size(); }

void EvaluateRule1(const Phrase& p, const FeatureData&, std::span<Value> out)
{
    // The set letters' counts from the phrase's tally of A-Z, which the
    // rules' reading and the letters' agree on.
    std::array<Value, 26> tally{};
    for (const Char c : p.Rules().chars) {
        if (AlphabetIndex(c) < 26) ++tally[AlphabetIndex(c)];
    }
    const std::vector<std::uint32_t>& sets = SetBits();
    for (std::size_t s = 0; s < sets.size(); ++s) {
        Value n = 0;
        for (std::uint32_t bits = sets[s]; bits != 0; bits &= bits - 1) n += tally[__builtin_ctz(bits)];
        out[s] = n;
    }
}

void EvaluateRule2(const Phrase& p, const FeatureData&, std::span<Value> out)
{
    // Each set alternates when no two neighbours are both in it or both
    // outside: one bit per set, for all sets at once, from a table of the
    // sets each letter is in (any other character is in none).
    const std::span<const Char> chars = p.Rules().chars;
    const std::vector<std::uint32_t>& sets = SetBits();
    static const std::array<std::uint32_t, 27> kSetsOf = [] {
        std::array<std::uint32_t, 27> of{};
        for (std::size_t s = 0; s < SetBits().size(); ++s) {
            for (std::size_t a = 0; a < 26; ++a) of[a] |= (SetBits()[s] >> a & 1) ? std::uint32_t{1} << s : 0;
        }
        return of;
    }();
    const auto membership = [](Char c) { return kSetsOf[AlphabetIndex(c)]; };
    std::uint32_t alternating = ~std::uint32_t{0};
    std::uint32_t before = chars.empty() ? 0 : membership(chars[0]);
    for (std::size_t i = 1; i < chars.size() && alternating != 0; ++i) {
        const std::uint32_t now = membership(chars[i]);
        alternating &= now ^ before;
        before = now;
    }
    for (std::size_t s = 0; s < sets.size(); ++s) out[s] = alternating >> s & 1;
}

void EvaluateRule3(const Phrase& p, const FeatureData&, std::span<Value> out)
{
    std::uint32_t seen = 0;
    for (const Char c : p.Rules().chars) seen |= AlphabetIndex(c) < 26 ? std::uint32_t{1} << AlphabetIndex(c) : 0;
    const std::vector<std::uint32_t>& sets = SetBits();
    for (std::size_t s = 0; s < sets.size(); ++s) out[s] = __builtin_popcount(seen & sets[s]);
}

void EvaluateRule4(const Phrase& p, const FeatureData& data, std::span<Value> out)
{
    EvaluateRule1(p, data, out);
    for (Value& n : out) n = 2 * n == static_cast<Value>(p.Rules().chars.size());
}

std::string Rule1Name(std::size_t set, Agreement, Value total, const FeatureData&)
{
    if (total == 0) return "rule 1, none of " + ClassText(set);
    return "rule 1, " + Counted(total, "letter", "letters") + " of " + ClassText(set) + " in each phrase";
}

std::string Rule2Name(std::size_t set, Agreement, Value, const FeatureData&)
{
    return "rule 2, " + ClassText(set) + " alternate";
}

std::string Rule3Name(std::size_t set, Agreement, Value total, const FeatureData&)
{
    if (total == 0) return "rule 3, none of " + ClassText(set);
    return "rule 3, " + Counted(total, "different letter", "different letters") + " of " + ClassText(set) +
        " in each phrase";
}

std::string Rule4Name(std::size_t set, Agreement, Value, const FeatureData&)
{
    return "rule 4, as many of " + ClassText(set) + " as other characters";
}

// The properties that hold or not: all but the last, the letter sum, which
// is the letter values' family.
constexpr std::size_t kHeldProperties = kPhrasePropertyCount - 1;

void EvaluateProperties(const Phrase& p, const FeatureData&, std::span<Value> out)
{
    const PropertyValues values = vowlix::EvaluateProperties(p.Rules());
    for (std::size_t i = 0; i < kHeldProperties; ++i) out[i] = values[i];
}

std::string PropertyName(std::size_t member, Agreement, Value, const FeatureData&)
{
    return std::string(kPhraseProperties[member].name);
}

}  // namespace

const Family kRule1 = {"rule 1", Kind::Value, SetMembers, EvaluateRule1, Rule1Name};
const Family kRule2 = {"rule 2", Kind::YesNo, SetMembers, EvaluateRule2, Rule2Name};
const Family kRule3 = {"rule 3", Kind::Value, SetMembers, EvaluateRule3, Rule3Name};
const Family kRule4 = {"rule 4", Kind::YesNo, SetMembers, EvaluateRule4, Rule4Name};
const Family kProperties = {"property", Kind::YesNo, Fixed<kHeldProperties>, EvaluateProperties, PropertyName};

std::int32_t RuleOf(const Family& family)
{
    return &family == &kRule1 ? 1 : &family == &kRule2 ? 2 : &family == &kRule3 ? 3 : &family == &kRule4 ? 4 : 0;
}

}  // namespace vowlix::features
