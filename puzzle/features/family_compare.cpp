// One count of a phrase's letters against another: more, fewer or as many.
// Each comparison is three yes/no members, so that a rare outcome ("as many
// vowels as consonants") is rated on its own and not swamped by a common
// one.
#include "puzzle/features/family_compare.h"

#include <utility>
#include <vector>

#include "puzzle/features/family_helpers.h"
#include "puzzle/features/phrase.h"

namespace vowlix::features {
namespace {

Value CountOf(const Phrase& p, std::uint32_t bits)
{
    Value n = 0;
    for (std::uint32_t set = bits; set != 0; set &= set - 1) n += p.Tally()[__builtin_ctz(set)];
    return n;
}

// Members 3c, 3c + 1, 3c + 2: a > b, a < b, a == b; a phrase without
// letters holds none of them.
void Compare(Value a, Value b, bool any, std::span<Value> out, std::size_t c)
{
    out[3 * c] = any && a > b;
    out[3 * c + 1] = any && a < b;
    out[3 * c + 2] = any && a == b;
}

std::string Compared(std::size_t outcome, const std::string& a, const std::string& b)
{
    if (outcome == 0) return "more " + a + " than " + b;
    if (outcome == 1) return "fewer " + a + " than " + b;
    return "as many " + a + " as " + b;
}

std::size_t RestMembers(const FeatureData&) { return 3 * ClassCount(); }

void EvaluateRest(const Phrase& p, const FeatureData&, std::span<Value> out)
{
    const Value all = static_cast<Value>(p.Letters().size());
    for (std::size_t s = 0; s < ClassCount(); ++s) {
        const Value n = CountOf(p, ClassBits()[s]);
        Compare(n, all - n, all != 0, out, s);
    }
}

std::string RestName(std::size_t member, Agreement, Value, const FeatureData&)
{
    return Compared(member % 3, ClassText(member / 3), "other letters");
}

// The pairs of named sets that share no letter and are not each other's
// complement (that is a set against the rest), in the sets' order.
const std::vector<std::pair<std::size_t, std::size_t>>& DisjointPairs()
{
    static const std::vector<std::pair<std::size_t, std::size_t>> pairs = [] {
        std::vector<std::pair<std::size_t, std::size_t>> all;
        constexpr std::uint32_t kAll = (std::uint32_t{1} << 26) - 1;
        for (std::size_t a = 0; a < ClassCount(); ++a) {
            for (std::size_t b = a + 1; b < ClassCount(); ++b) {
                const std::uint32_t x = ClassBits()[a], y = ClassBits()[b];
                if ((x & y) == 0 && (x | y) != kAll) all.emplace_back(a, b);
            }
        }
        return all;
    }();
    return pairs;
}

std::size_t SetMembers(const FeatureData&) { return 3 * DisjointPairs().size(); }

void EvaluateSets(const Phrase& p, const FeatureData&, std::span<Value> out)
{
    const auto& pairs = DisjointPairs();
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        Compare(CountOf(p, ClassBits()[pairs[i].first]), CountOf(p, ClassBits()[pairs[i].second]), !p.Letters().empty(),
                out, i);
    }
}

std::string SetName(std::size_t member, Agreement, Value, const FeatureData&)
{
    const auto& [a, b] = DisjointPairs()[member / 3];
    return Compared(member % 3, ClassText(a), ClassText(b));
}

}  // namespace

const Family kSetAgainstRest = {"a set against the rest", Kind::YesNo, RestMembers, EvaluateRest, RestName};
const Family kSetAgainstSet = {"a set against another", Kind::YesNo, SetMembers, EvaluateSets, SetName};

}  // namespace vowlix::features
