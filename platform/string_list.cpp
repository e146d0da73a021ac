// TStringList's ordering and insertion.
#include "platform/string_list.h"

#include <algorithm>
#include <utility>

namespace vowlix {
namespace {

unsigned char AsciiLower(char c)
{
    // Going through unsigned char puts bytes above 127 after ASCII even where char is signed; they
    // are never folded.
    const auto u = static_cast<unsigned char>(c);
    return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u + ('a' - 'A')) : u;
}

bool TextLess(std::string_view a, std::string_view b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return AsciiLower(x) < AsciiLower(y); });
}

}  // namespace

void TStringList::SetSorted(bool sorted)
{
    // Texts equal but for case keep their insertion order, and duplicates already held stay, even
    // under dupIgnore. A list already sorted needs no pass, since Add keeps the order.
    if (sorted && !sorted_) std::stable_sort(strings_.begin(), strings_.end(), TextLess);
    sorted_ = sorted;
}

int TStringList::Add(std::string s)
{
    if (!sorted_) {
        strings_.push_back(std::move(s));
        return Count() - 1;
    }
    const auto place = std::lower_bound(strings_.begin(), strings_.end(), s, TextLess);
    // The text at `place` is not less than `s`; if `s` is not less either, they are equal, as
    // "ABC" and "abc" are.
    const bool held = place != strings_.end() && !TextLess(s, *place);
    const auto index = static_cast<int>(place - strings_.begin());
    if (held && duplicates_ == dupIgnore) return index;
    // Among equal texts a new one goes last.
    const auto after = std::upper_bound(place, strings_.end(), s, TextLess);
    // With dupAccept, adding "b" to "a", "B", "c" gives index 2.
    const auto inserted = strings_.insert(after, std::move(s));
    return static_cast<int>(inserted - strings_.begin());
}

}  // namespace vowlix
