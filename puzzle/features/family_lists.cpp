// Reading a phrase's letters against the built-in lists.
#include "puzzle/features/family_lists.h"

#include <algorithm>
#include <vector>

#include "puzzle/features/family_helpers.h"
#include "puzzle/features/lists.h"
#include "puzzle/features/phrase.h"

namespace vowlix::features {
namespace {

bool StartsWith(std::span<const Char> letters, std::size_t at, const std::vector<Char>& item)
{
    return letters.size() - at >= item.size() &&
        std::equal(item.begin(), item.end(), letters.begin() + static_cast<std::ptrdiff_t>(at));
}

// True when the letters split wholly into items: reach[i] says the first
// i letters do.
bool Tiled(std::span<const Char> letters, const WordList& list)
{
    if (letters.empty()) return false;
    std::vector<bool> reach(letters.size() + 1, false);
    reach[0] = true;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (!reach[i]) continue;
        for (const std::vector<Char>& item : list.items) {
            if (StartsWith(letters, i, item)) reach[i + item.size()] = true;
        }
    }
    return reach[letters.size()];
}

std::size_t ListMembers(const FeatureData&) { return Lists().size(); }

void EvaluateTiled(const Phrase& p, const FeatureData&, std::span<Value> out)
{
    for (std::size_t l = 0; l < Lists().size(); ++l) out[l] = Tiled(p.Letters(), Lists()[l]);
}

void EvaluateBegins(const Phrase& p, const FeatureData&, std::span<Value> out)
{
    for (std::size_t l = 0; l < Lists().size(); ++l) {
        const auto& items = Lists()[l].items;
        out[l] = std::any_of(items.begin(), items.end(),
                             [&](const std::vector<Char>& item) { return StartsWith(p.Letters(), 0, item); });
    }
}

// The different items found anywhere in the letters.
void EvaluateHolds(const Phrase& p, const FeatureData&, std::span<Value> out)
{
    const std::span<const Char> letters = p.Letters();
    for (std::size_t l = 0; l < Lists().size(); ++l) {
        Value found = 0;
        for (const std::vector<Char>& item : Lists()[l].items) {
            for (std::size_t at = 0; at < letters.size(); ++at) {
                if (StartsWith(letters, at, item)) {
                    ++found;
                    break;
                }
            }
        }
        out[l] = found;
    }
}

std::string TiledName(std::size_t member, Agreement, Value, const FeatureData&)
{
    return "spelled wholly with " + Lists()[member].name;
}

std::string BeginsName(std::size_t member, Agreement, Value, const FeatureData&)
{
    return "begins with one of the " + Lists()[member].name;
}

std::string HoldsName(std::size_t member, Agreement a, Value v, const FeatureData&)
{
    const std::string& name = Lists()[member].name;
    if (a == Agreement::AtLeast) return "holds at least " + Number(v) + " of the " + name;
    return v == 0 ? "holds none of the " + name : "holds " + Number(v) + " of the " + name;
}

}  // namespace

const Family kListTiled = {"spelled with a list", Kind::YesNo, ListMembers, EvaluateTiled, TiledName};
const Family kListBegins = {"begins with a list's item", Kind::YesNo, ListMembers, EvaluateBegins, BeginsName};
const Family kListHolds = {"holds a list's items", Kind::Count, ListMembers, EvaluateHolds, HoldsName};

}  // namespace vowlix::features
