// The phrase properties puzzle setters use beyond the letter rules: each
// with its name and its test, read on a phrase's characters as the rules
// compare them (PhraseChars).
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
    std::string_view name;
    PropertyKind kind;
    std::int64_t (*value)(const PhraseChars& phrase);
};

inline constexpr std::size_t kPhrasePropertyCount = 12;

// In the order they are listed and tried.
extern const std::array<PhraseProperty, kPhrasePropertyCount> kPhraseProperties;

// The index in kPhraseProperties of the property called `name`, exactly.
std::optional<std::size_t> FindPhraseProperty(std::string_view name);

// A=1 ... Z=26, any other character 0, summed.
std::int64_t LetterSum(const PhraseChars& phrase);

}  // namespace vowlix
