// Features: what a setter's phrases may share. A family is one row of the
// table (families.h): a name, the kind of value it gives, how many members
// it has (its parameters: a letter, a place, a list) and one evaluation that
// gives every member's value for a phrase. A feature is one member with one
// agreement over a column: every phrase has the same value, has at least k,
// or holds it. Families are read on each word too (family_each_word.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>

namespace vowlix::features {

class Phrase;
struct FeatureData;

// A member's value for one phrase: a count, a character's code, a sum, a
// tuple packed into one number, or 1 and 0 for yes and no.
using Value = std::int64_t;
// The member says nothing of this phrase (no fifth letter in a word of
// four): it agrees with no value.
inline constexpr Value kNoValue = std::numeric_limits<Value>::min();

enum class Kind {
    YesNo,  // holds for all: every phrase gives 1
    Count,  // the same value for all, or at least k (k the least of them)
    Value,  // the same value for all
    Least,  // at least k only (k >= 1 the least of them): a least over words
};

enum class Agreement { Holds, Same, AtLeast };

struct Family {
    std::string_view id;  // a short name: JSON's "family"
    Kind kind;
    // Members the family has with `data`; 0 when the data it reads is missing.
    std::size_t (*members)(const FeatureData& data);
    // Writes every member's value for `phrase` into `out` (members() long).
    void (*evaluate)(const Phrase& phrase, const FeatureData& data, std::span<Value> out);
    // A person's name for a member agreeing so: "letter 3 is E",
    // "rule 2, vowels (AEIOU) alternate", "letter sum 50".
    std::string (*name)(std::size_t member, Agreement agreement, Value value, const FeatureData& data);
    // One member's value alone, where that costs much less than all of
    // them: the right column's pass wants few members of a large family.
    // None for a family that gives all its values as cheaply.
    Value (*evaluateOne)(const Phrase& phrase, const FeatureData& data, std::size_t member) = nullptr;
};

}  // namespace vowlix::features
