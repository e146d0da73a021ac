// Rules 3 and 4, for any letter set: what a phrase holds of the set.
//   3  the number of different characters of the set the phrase holds; like
//      rule 1, a column agrees when every phrase gives the same number.
//   4  the phrase holds as many characters of the set as characters outside
//      it; like rule 2, each phrase holds it or not.
// Both read the phrase as the rules compare it (PhraseChars) and the set as
// ApplyRule reads it: NFC, a-z upper-cased, its blanks kept.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "puzzle/letter_set.h"
#include "puzzle/phrase_chars.h"

namespace vowlix {

// A letter set prepared for the two rules: its characters below 0x80 as
// bits, as PhraseChars holds a phrase's, and as a table by code; the others
// for look-up.
class MemberSet {
public:
    explicit MemberSet(std::string_view text);

    const std::array<std::uint64_t, 2>& Ascii() const { return ascii_; }
    // 1 for a member below 0x80, else 0; indexed by all 256 byte values so
    // that a code below 0x100 needs no check.
    const std::array<std::uint8_t, 256>& AsciiTable() const { return asciiTable_; }
    bool Holds(Char c) const { return set_.Position(c) != 0; }

private:
    LetterSet set_;
    std::array<std::uint64_t, 2> ascii_{};
    std::array<std::uint8_t, 256> asciiTable_{};
};

// Rule 3: the different characters of the set `phrase` holds.
std::size_t DistinctMembers(const MemberSet& set, const PhraseChars& phrase);

// The characters of the set `phrase` holds, repeats counted.
std::size_t MemberCount(const MemberSet& set, const PhraseChars& phrase);

// Rule 4: as many characters of the set as characters outside it.
inline bool BalancesMembers(const MemberSet& set, const PhraseChars& phrase)
{
    return 2 * MemberCount(set, phrase) == phrase.chars.size();
}

}  // namespace vowlix
