// The phrase properties puzzle setters use beyond the letter rules: the
// table of their names, and one evaluation that gives every property's
// value for a phrase read as the rules compare it (PhraseChars).
//
// Most are held or not; "the same letter sum" gives a number, and like rule
// 1 holds for a column when every phrase gives the same one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "puzzle/phrase_chars.h"

namespace vowlix {

enum class PropertyKind {
    Holds,  // the value is 1 when the phrase holds it, else 0
    Sum,    // the value is a number the phrases of a column must share
};

struct PhraseProperty {
    std::string_view name;       // what reports and JSON call it
    std::string_view shortName;  // one word for the command line: "palindrome"
    PropertyKind kind;
};

inline constexpr std::size_t kPhrasePropertyCount = 12;

// In the order they are listed and tried; PropertyValues follows it.
inline constexpr std::array<PhraseProperty, kPhrasePropertyCount> kPhraseProperties = {{
    {"in alphabetical order", "alphabetical", PropertyKind::Holds},
    {"in reverse alphabetical order", "reverse-alphabetical", PropertyKind::Holds},
    {"no character twice", "isogram", PropertyKind::Holds},
    {"every character equally often, at least twice", "multi-isogram", PropertyKind::Holds},
    {"a doubled character", "doubled", PropertyKind::Holds},
    {"reads the same backwards", "palindrome", PropertyKind::Holds},
    {"the same first and last character", "same-ends", PropertyKind::Holds},
    {"every word begins with the same character", "alliterative", PropertyKind::Holds},
    {"all words of one length", "same-word-length", PropertyKind::Holds},
    {"three letters in alphabet order", "alphabet-run", PropertyKind::Holds},
    {"spelled with element symbols", "elements", PropertyKind::Holds},
    {"the same letter sum", "letter-sum", PropertyKind::Sum},
}};

using PropertyValues = std::array<std::int64_t, kPhrasePropertyCount>;

// Every property's value for `phrase`, in table order:
//   in alphabetical order: the characters never go down in code-point
//     order (a byte that is not UTF-8 comes after every code point);
//   in reverse alphabetical order: they never go up;
//   no character twice;
//   every character equally often, at least twice;
//   a doubled character: two neighbours are the same;
//   reads the same backwards: at least one character;
//   the same first and last character: at least two characters;
//   every word begins with the same character: at least two words;
//   all words of one length: at least two words, lengths in characters;
//   three letters in alphabet order: three neighbours of A-Z, each the
//     letter after the one before;
//   spelled with element symbols: at least one character, all of A-Z,
//     split into symbols of the chemical elements;
//   the same letter sum: A=1 ... Z=26, any other character 0, summed.
// An empty phrase holds only the first three, with a sum of 0. Only the
// properties whose bits (1 << index) are in `wanted` are sure to be worked
// out; the others may be left 0.
inline constexpr std::uint32_t kEveryProperty = (std::uint32_t{1} << kPhrasePropertyCount) - 1;
PropertyValues EvaluateProperties(const PhraseChars& phrase, std::uint32_t wanted = kEveryProperty);

// The index in kPhraseProperties of the property called `name`, exactly,
// by its name or its short name.
std::optional<std::size_t> FindPhraseProperty(std::string_view name);

}  // namespace vowlix
