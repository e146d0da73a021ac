// Tallying a phrase's members of a letter set over its distinct characters.
#include "puzzle/member_rules.h"

#include "puzzle/nfc.h"
#include "puzzle/text.h"

namespace vowlix {

LetterSet RuleLetterSet(std::string_view text) { return LetterSet(UpperCased(Nfc(text))); }

MemberTally TallyMembers(const LetterSet& set, const PhraseChars& phrase)
{
    MemberTally tally;
    for (const auto& [c, times] : phrase.distinct) {
        if (set.Position(c) == 0) continue;
        ++tally.distinct;
        tally.members += times;
    }
    return tally;
}

}  // namespace vowlix
