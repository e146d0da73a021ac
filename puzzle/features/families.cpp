// The one table of feature families: adding a family is one row here and
// its evaluation in a family_*.cpp.
#include "puzzle/features/families.h"

#include "puzzle/features/family_compare.h"
#include "puzzle/features/family_each_word.h"
#include "puzzle/features/family_letters.h"
#include "puzzle/features/family_lists.h"
#include "puzzle/features/family_places.h"
#include "puzzle/features/family_repetition.h"
#include "puzzle/features/family_rules.h"
#include "puzzle/features/family_shape.h"
#include "puzzle/features/family_values.h"
#include "puzzle/features/family_words.h"

namespace vowlix::features {
namespace {

// The rules first, in the window's order, so that ties between equally rare
// features fall to them.
constexpr const Family* kFamilies[] = {
    &kRule2,
    &kRule1,
    &kRule3,
    &kRule4,
    &kProperties,
    &kLetterValues,
    &kLetterCount,
    &kDistinctCount,
    &kLetterAtPlace,
    &kWordStarts,
    &kWordEnds,
    &kMiddleLetter,
    &kMiddleInSet,
    &kLength,
    &kWordCount,
    &kWordLengths,
    &kRuns,
    &kPairs,
    &kLetterOrder,
    &kVowelPattern,
    &kSetAgainstRest,
    &kSetAgainstSet,
    &kDoubled,
    &kUses,
    &kMostUses,
    &kTallies,
    &kIsogram,
    &kDoubledInSet,
    &kRepeatedRun,
    &kListItem,
    &kListTiled,
    &kListBegins,
    &kListHolds,
    &kDropAnagram,
    &kDropAnagramLetter,
    &kAddAnagram,
    &kAddAnagramLetter,
    &kReversedWord,
    &kBeheadedWord,
    &kCurtailedWord,
    &kHiddenCategory,
    &kCategoryWord,
    &kCategoryAnagram,
    // Each word, after the whole phrase: a tie goes to the whole phrase.
    &kEveryWordLength,
    &kEveryWordLeastLength,
    &kEveryWordLeastCount,
    &kEveryWordPlace,
    &kEveryWordMiddle,
    &kEveryWordMiddleInSet,
    &kEveryWordValues,
    &kEveryWordPattern,
    &kEveryWordOrder,
    &kEveryWordIsogram,
    &kEveryWordLeastDoubled,
    &kEveryWordItem,
    &kEveryWordCategory,
    &kEveryWordHidden,
    &kFirstWordLength,
    &kFirstWordItem,
    &kFirstWordCategory,
    &kFirstWordOrder,
    &kFirstWordValues,
    &kLastWordLength,
    &kLastWordItem,
    &kLastWordCategory,
    &kLastWordOrder,
    &kLastWordValues,
    &kAcrossWords,
};

}  // namespace

std::span<const Family* const> Families() { return kFamilies; }

}  // namespace vowlix::features
