// The names the comparison, middle-letter, pattern, repetition, list-item
// and each-word families give their features (their values are held to
// plain definitions in features_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "puzzle/features/family_compare.h"
#include "puzzle/features/family_each_word.h"
#include "puzzle/features/family_letters.h"
#include "puzzle/features/family_lists.h"
#include "puzzle/features/family_places.h"
#include "puzzle/features/family_repetition.h"
#include "puzzle/features/family_shape.h"
#include "puzzle/features/family_values.h"
#include "puzzle/features/feature_data.h"
#include "puzzle/features/lists.h"
#include "puzzle/features/phrase.h"
#include "puzzle/named_sets.h"
#include "tests/puzzle/escaped.h"

namespace vowlix::features {
namespace {

// Holds the wording that each family's name function gives to fixed English phrases. A name is
// built from a member index, an Agreement and a value, so the test passes those by hand and mostly
// needs no phrase. Evaluate is there for the one value that is not plain to write down, the vowel
// pattern: it sizes the output by the family's own member count and returns what the family
// writes.
std::vector<Value> Evaluate(const Family& family, std::string_view phrase)
{
    std::vector<Value> out(family.members(FeatureData{}), -1);
    PhraseReading reading;
    family.evaluate(reading.Read(phrase), FeatureData{}, out);
    return out;
}

TEST(ComposeFamilies, NameTheirMembersPlainly)
{
    const FeatureData data;
    EXPECT_EQ(kSetAgainstRest.name(0, Agreement::Holds, 1, data), "more vowels (AEIOU) than other letters");
    EXPECT_EQ(kSetAgainstRest.name(2, Agreement::Holds, 1, data), "as many vowels (AEIOU) as other letters");
    EXPECT_EQ(kSetAgainstRest.name(7, Agreement::Holds, 1, data),
              "fewer consonants (BCDFGHJKLMNPQRSTVWXYZ) than other letters");
    EXPECT_EQ(kMiddleLetter.name(0, Agreement::Same, 'E', data), "the middle letter is E");
    EXPECT_EQ(kMiddleInSet.name(0, Agreement::Holds, 1, data), "the middle letter is one of vowels (AEIOU)");
    // The whole pattern is packed into one value, so it is taken from the family itself; name has
    // to turn it back into one V or C for each letter of Banana.
    EXPECT_EQ(kVowelPattern.name(0, Agreement::Same, Evaluate(kVowelPattern, "Banana")[0], data),
              "vowels (V) and other letters (C) in the pattern CVCVCV");
    // The plural follows the count: 2 letters here, 1 letter below.
    EXPECT_EQ(kDoubledInSet.name(0, Agreement::Same, 2, data), "2 doubled letters of vowels (AEIOU)");
    EXPECT_EQ(kDoubledInSet.name(0, Agreement::AtLeast, 1, data), "at least 1 doubled letter of vowels (AEIOU)");
    EXPECT_EQ(kRepeatedRun.name(0, Agreement::Holds, 1, data), "a run of three letters or more that comes twice");
    // Members count the letters from A = 0, so 25 is Z.
    EXPECT_EQ(kEveryWordLeastCount.name(25, Agreement::AtLeast, 1, data), "every word: Z at least 1 time");
    EXPECT_EQ(kFirstWordLength.name(0, Agreement::Same, 5, data), "the first word: 5 letters");
    EXPECT_EQ(kLastWordOrder.name(4, Agreement::Holds, 1, data), "the last word: letters read the same backwards");
    EXPECT_EQ(kAcrossWords.name(1, Agreement::Holds, 1, data), "each word longer than the one before");
    // The member index is the list's place in Lists(), looked up by name so that a new list before
    // it does no harm.
    const auto months = std::ranges::find(Lists(), std::string("months"), &WordList::name);
    // The test stops here if the list is missing, because the end would give an index past the
    // last list.
    ASSERT_NE(months, Lists().end());
    EXPECT_EQ(kListItem.name(static_cast<std::size_t>(months - Lists().begin()), Agreement::Holds, 1, data),
              "is one of the months");
}

}  // namespace
}  // namespace vowlix::features
