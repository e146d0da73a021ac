// Reading a phrase's letters against the built-in lists.
#include "puzzle/features/family_lists.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

#include "puzzle/features/family_helpers.h"
#include "puzzle/features/lists.h"
#include "puzzle/features/phrase.h"

namespace vowlix::features {
namespace {

// Items are a few letters long: a plain loop beats a call to compare them.
bool StartsWith(std::span<const Char> letters, std::size_t at, const std::vector<Char>& item)
{
    if (letters.size() - at < item.size()) return false;
    for (std::size_t i = 0; i < item.size(); ++i) {
        if (letters[at + i] != item[i]) return false;
    }
    return true;
}

// A list's items by their first two letters (A-Z, or 26 for any other),
// and those of one letter by that letter, so that a long phrase is read
// once with only the item or two each place can begin.
struct Buckets {
    std::array<std::vector<std::size_t>, 27 * 27> byPair;
    std::array<std::vector<std::size_t>, 27> single;
};

const std::vector<Buckets>& ListBuckets()
{
    static const std::vector<Buckets> all = [] {
        std::vector<Buckets> buckets(Lists().size());
        for (std::size_t l = 0; l < Lists().size(); ++l) {
            const auto& items = Lists()[l].items;
            for (std::size_t i = 0; i < items.size(); ++i) {
                const std::size_t first = AlphabetIndex(items[i][0]);
                if (items[i].size() == 1) {
                    buckets[l].single[first].push_back(i);
                } else {
                    buckets[l].byPair[first * 27 + AlphabetIndex(items[i][1])].push_back(i);
                }
            }
        }
        return buckets;
    }();
    return all;
}

template <class Visit>
void ForEachItemAt(std::span<const Char> letters, std::size_t at, const WordList& list, const Buckets& buckets,
                   Visit&& visit)
{
    const std::size_t first = AlphabetIndex(letters[at]);
    for (const std::size_t i : buckets.single[first]) {
        if (list.items[i][0] == letters[at]) visit(i, std::size_t{1});
    }
    if (at + 1 == letters.size()) return;
    for (const std::size_t i : buckets.byPair[first * 27 + AlphabetIndex(letters[at + 1])]) {
        if (StartsWith(letters, at, list.items[i])) visit(i, list.items[i].size());
    }
}

// True when the letters split wholly into items: reach[i] says the first
// i letters do.
bool Tiled(std::span<const Char> letters, std::size_t l)
{
    if (letters.empty()) return false;
    const WordList& list = Lists()[l];
    const Buckets& buckets = ListBuckets()[l];
    std::vector<bool> reach(letters.size() + 1, false);
    reach[0] = true;
    std::size_t furthest = 0;  // no place past it can be reached
    for (std::size_t at = 0; at < letters.size() && at <= furthest; ++at) {
        if (!reach[at]) continue;
        ForEachItemAt(letters, at, list, buckets, [&](std::size_t, std::size_t length) {
            reach[at + length] = true;
            furthest = std::max(furthest, at + length);
        });
    }
    return reach[letters.size()];
}

std::size_t ListMembers(const FeatureData&) { return Lists().size(); }

void EvaluateTiled(const Phrase& p, const FeatureData&, std::span<Value> out)
{
    for (std::size_t l = 0; l < Lists().size(); ++l) out[l] = Tiled(p.Letters(), l);
}

void EvaluateBegins(const Phrase& p, const FeatureData&, std::span<Value> out)
{
    for (std::size_t l = 0; l < Lists().size(); ++l) {
        bool begins = false;
        if (!p.Letters().empty()) {
            ForEachItemAt(p.Letters(), 0, Lists()[l], ListBuckets()[l],
                          [&](std::size_t, std::size_t) { begins = true; });
        }
        out[l] = begins;
    }
}

// Every list's items in one table, numbered list after list, so that a
// phrase is read once for all the lists.
struct AllItems {
    std::vector<std::size_t> listOf;    // by item number
    std::vector<std::size_t> bucketOf;  // by item number: 27 * 27 and up for one letter
    std::vector<const std::vector<Char>*> items;
    Buckets buckets;
    std::array<std::uint32_t, 27 * 27 + 27> bucketSizes{};
};

const AllItems& EveryItem()
{
    static const AllItems all = [] {
        AllItems every;
        for (std::size_t l = 0; l < Lists().size(); ++l) {
            for (const auto& item : Lists()[l].items) {
                const std::size_t first = AlphabetIndex(item[0]);
                const std::size_t b = item.size() == 1 ? 27 * 27 + first : first * 27 + AlphabetIndex(item[1]);
                (b >= 27 * 27 ? every.buckets.single[first] : every.buckets.byPair[b]).push_back(every.items.size());
                ++every.bucketSizes[b];
                every.bucketOf.push_back(b);
                every.listOf.push_back(l);
                every.items.push_back(&item);
            }
        }
        return every;
    }();
    return all;
}

// Each list's different items found anywhere in the letters, in one walk
// for all the lists; it stops once every item is found.
void EvaluateHolds(const Phrase& p, const FeatureData&, std::span<Value> out)
{
    const std::span<const Char> letters = p.Letters();
    const AllItems& every = EveryItem();
    const std::size_t total = every.items.size();
    // Found items as bits: on the stack for up to 1,024 items in all, as
    // this runs for every phrase of a word list.
    std::bitset<1024> small;
    std::vector<bool> large(total > small.size() ? total : 0, false);
    std::fill(out.begin(), out.end(), 0);
    std::size_t found = 0;
    // Items not found yet by bucket: a long phrase soon finds every item of
    // most buckets, and its places that begin only those are passed by.
    std::array<std::uint32_t, 27 * 27 + 27> open = every.bucketSizes;
    const auto visit = [&](std::size_t i) {
        const bool seen = large.empty() ? small[i] : static_cast<bool>(large[i]);
        if (seen) return;
        if (large.empty()) {
            small[i] = true;
        } else {
            large[i] = true;
        }
        ++found;
        --open[every.bucketOf[i]];
        ++out[every.listOf[i]];
    };
    for (std::size_t at = 0; at < letters.size() && found < total; ++at) {
        const std::size_t first = AlphabetIndex(letters[at]);
        if (open[27 * 27 + first] != 0) {
            for (const std::size_t i : every.buckets.single[first]) {
                if ((*every.items[i])[0] == letters[at]) visit(i);
            }
        }
        if (at + 1 == letters.size()) break;
        const std::size_t pair = first * 27 + AlphabetIndex(letters[at + 1]);
        if (open[pair] == 0) continue;
        for (const std::size_t i : every.buckets.byPair[pair]) {
            if (StartsWith(letters, at, *every.items[i])) visit(i);
        }
    }
}

void EvaluateItem(const Phrase& p, const FeatureData&, std::span<Value> out)
{
    const std::span<const Char> letters = p.Letters();
    for (std::size_t l = 0; l < Lists().size(); ++l) {
        bool item = false;
        if (!letters.empty()) {
            ForEachItemAt(letters, 0, Lists()[l], ListBuckets()[l],
                          [&](std::size_t, std::size_t length) { item = item || length == letters.size(); });
        }
        out[l] = item;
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

std::string ItemName(std::size_t member, Agreement, Value, const FeatureData&)
{
    return "is one of the " + Lists()[member].name;
}

}  // namespace

const Family kListTiled = {"spelled with a list", Kind::YesNo, ListMembers, EvaluateTiled, TiledName};
const Family kListBegins = {"begins with a list's item", Kind::YesNo, ListMembers, EvaluateBegins, BeginsName};
const Family kListHolds = {"holds a list's items", Kind::Count, ListMembers, EvaluateHolds, HoldsName};
const Family kListItem = {"a list's item", Kind::YesNo, ListMembers, EvaluateItem, ItemName};

}  // namespace vowlix::features
