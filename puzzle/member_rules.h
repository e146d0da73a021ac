// Rules 3 and 4, for any letter set: what a phrase holds of the set.
//   3  the number of different characters of the set the phrase holds; like
//      rule 1, a column agrees when every phrase gives the same number.
//   4  the phrase holds as many characters of the set as characters outside
//      it; like rule 2, each phrase holds it or not.
// Both read the phrase as the rules compare it (PhraseChars) and the set as
// ApplyRule reads it: NFC, a-z upper-cased, its blanks kept.
#pragma once

#include <cstddef>
#include <string_view>

#include "puzzle/letter_set.h"
#include "puzzle/phrase_chars.h"

namespace vowlix {

// The letter set as ApplyRule prepares it.
LetterSet RuleLetterSet(std::string_view text);

struct MemberTally {
    std::size_t distinct = 0;  // different characters of the set (rule 3)
    std::size_t members = 0;   // characters of the set, repeats counted
};

MemberTally TallyMembers(const LetterSet& set, const PhraseChars& phrase);

// Rule 4 from a tally of `phrase`.
inline bool BalancesMembers(const MemberTally& tally, const PhraseChars& phrase)
{
    return 2 * tally.members == phrase.chars.size();
}

}  // namespace vowlix
