// The left column read for discovery: each phrase as typed and as the rules
// compare it, and the left alphabet (every character it holds, once).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "puzzle/text.h"

namespace vowlix {

struct LeftColumn {
    std::vector<std::string_view> phrases;  // views into the box's text
    std::vector<std::vector<Char>> chars;   // each phrase's compared characters
    std::vector<Char> alphabet;             // distinct, in code-point order

    // Position of `c` in the alphabet, or kNotInAlphabet.
    static constexpr std::size_t kNotInAlphabet = SIZE_MAX;
    std::size_t IndexOf(Char c) const { return c < 0x80 ? asciiIndex[c] : IndexOfWide(c); }
    // The positions of the characters below 0x80, looked up directly as a
    // long phrase asks for one per character.
    std::array<std::size_t, 0x80> asciiIndex{};

private:
    std::size_t IndexOfWide(Char c) const;
};

struct PhraseChars;

// A left column made of phrases read elsewhere, one after another, so that
// a long phrase read for discovery's features is not read a second time.
class LeftColumnBuilder {
public:
    // `phrase` as typed, and its reading as the rules compare it.
    void Add(std::string_view phrase, const PhraseChars& read);
    LeftColumn Finish();

private:
    LeftColumn column_;
    std::array<std::uint64_t, 2> ascii_{};
    std::vector<Char> others_;
};

// The lines of `boxText` (as the search reads a box) as a left column.
LeftColumn ReadLeftColumn(std::string_view boxText);

}  // namespace vowlix
