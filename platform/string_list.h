// TStringList: a list of texts, kept in insertion order or sorted.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vowlix {

// What Add does with a text that a sorted list already holds.
enum class TDuplicates { dupIgnore, dupAccept };
using enum TDuplicates;

class TStringList {
public:
    // A new list is empty, unsorted, and ignores duplicates once sorted.
    TStringList() = default;

    bool Sorted() const { return sorted_; }
    // Turning sorting on sorts the texts already held.
    void SetSorted(bool sorted);

    TDuplicates Duplicates() const { return duplicates_; }
    void SetDuplicates(TDuplicates duplicates) { duplicates_ = duplicates; }

    int Count() const { return static_cast<int>(strings_.size()); }
    const std::string& operator[](int index) const { return strings_.at(static_cast<std::size_t>(index)); }

    // Appends `s`, or inserts it in order when the list is sorted; returns
    // its index. A sorted list that ignores duplicates keeps the text it has
    // and returns that one's index. Texts are ordered and compared without
    // regard to ASCII case.
    int Add(std::string s);

private:
    std::vector<std::string> strings_;
    bool sorted_ = false;
    TDuplicates duplicates_ = dupIgnore;
};

}  // namespace vowlix
