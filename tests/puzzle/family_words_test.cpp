// The word-list families against plain definitions over the same small
// word list and categories.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "puzzle/features/categories.h"
#include "puzzle/features/family_words.h"
#include "puzzle/features/feature_data.h"
#include "puzzle/features/lexicon.h"
#include "puzzle/features/phrase.h"
#include "tests/puzzle/escaped.h"
#include "tests/support/word_list_reference.h"

namespace vowlix::features {
namespace {

// Compares every family in kAll with a slow definition that is easy to follow, then checks their
// member counts and names. This list goes both into Lexicon and into Reference, and
// SmallCategories both into Categories and into HiddenByHand and AnagramByHand, so the two sides
// answer from the same words. The expected values are worked out from a phrase's letters, while
// Evaluate runs the family on the phrase itself. The words are chosen as anagrams, reversals and
// neighbours one letter apart, so changing them changes which cases the phrases reach.
const std::string kList =
    "cat\nact\ntac\nstressed\ndesserts\ndog\ngod\nat\na\ncats\nlevel\near\ntear\nrate\néclair\nstraße\npea\npeach\n"
    "reach\nache\neach\nChad\n";

std::vector<Category> SmallCategories()
{
    // No word here is shorter than three letters, so HiddenByHand below needs no length limit.
    return {{"fruit", {"peach", "pear", "date"}}, {"colour", {"red", "tan", "teal"}}, {"animal", {"cat", "goat"}}};
}

// The plain definitions, over the list's words one by one.
struct Reference : WordListReference {
    Reference() : WordListReference(kList) {}
    // No word is longer than eight letters: a longer phrase gives none.
    static constexpr std::size_t kLongest = 8;
    Value Dropped(const Letters& l) const
    {
        // Without this, the phrase of 100003 letters would be copied and looked up once for each
        // letter.
        if (l.size() > kLongest + 1) return kNoValue;
        Letters sorted = l;
        std::ranges::sort(sorted);
        // The letters are tried in ascending order, so the smallest one that works is returned.
        // CATS sorted is ACST: leaving out A or C gives no word's letters, leaving out S gives
        // ACT.
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            Letters rest = sorted;
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
            if (IsAnagram(rest)) return sorted[i];
        }
        return kNoValue;
    }
    // A word one letter longer that holds every letter of `l`: the letter
    // it has over.
    Value Added(const Letters& l) const
    {
        Value first = kNoValue;
        for (Letters w : words) {
            if (w.size() != l.size() + 1) continue;
            for (const Char c : l) {
                const auto at = std::ranges::find(w, c);
                // Stopping early leaves at least two letters in w, so the size check below turns
                // the word down without a flag.
                if (at == w.end()) break;
                w.erase(at);
            }
            // One letter over means that all of l was found, repeats included. The smallest is
            // kept whatever the order of the list: peach has P over EACH and reach has R, which
            // gives P.
            if (w.size() == 1 && (first == kNoValue || w[0] < first)) first = w[0];
        }
        return first;
    }
};

CategoryMask HiddenByHand(const Letters& l, bool whole)
{
    CategoryMask mask = 0;
    const std::vector<Category> categories = SmallCategories();
    for (std::size_t c = 0; c < categories.size(); ++c) {
        for (const std::string& word : categories[c].words) {
            const Letters w = Read(word);
            const bool found = whole ? w == l : std::ranges::search(l, w).begin() != l.end();
            if (found) mask |= CategoryMask{1} << c;
        }
    }
    return mask;
}

// A word of a category other than `l` with the same letters.
CategoryMask AnagramByHand(Letters l)
{
    CategoryMask mask = 0;
    const std::vector<Category> categories = SmallCategories();
    for (std::size_t c = 0; c < categories.size(); ++c) {
        for (const std::string& word : categories[c].words) {
            Letters w = Read(word);
            // A listed word is no anagram of itself: "pear" gives nothing, while "Reap" sets the
            // bit of fruit through PEAR.
            if (w == l) continue;
            std::ranges::sort(w);
            Letters sorted = l;
            std::ranges::sort(sorted);
            if (w == sorted) mask |= CategoryMask{1} << c;
        }
    }
    return mask;
}

std::vector<Value> Evaluate(const Family& family, std::string_view phrase, const FeatureData& data)
{
    // -1 cannot be mistaken for the 0 or 1 of a yes-or-no family, so a member left unwritten there
    // fails the comparison.
    std::vector<Value> out(family.members(data), -1);
    PhraseReading reading;
    family.evaluate(reading.Read(phrase), data, out);
    return out;
}

class WordFamilies : public testing::TestWithParam<std::string> {};

TEST_P(WordFamilies, AgreeWithPlainDefinitions)
{
    const Lexicon lexicon(kList);
    const Categories categories(SmallCategories());
    const FeatureData data{&lexicon, &categories};
    const Reference reference;
    const Letters l = Read(GetParam());
    const Letters backwards(l.rbegin(), l.rend());
    const Value dropped = reference.Dropped(l);
    const Value added = reference.Added(l);
    EXPECT_EQ(Evaluate(kDropAnagram, GetParam(), data), std::vector<Value>{dropped != kNoValue});
    EXPECT_EQ(Evaluate(kDropAnagramLetter, GetParam(), data), std::vector<Value>{dropped});
    EXPECT_EQ(Evaluate(kAddAnagram, GetParam(), data), std::vector<Value>{added != kNoValue});
    EXPECT_EQ(Evaluate(kAddAnagramLetter, GetParam(), data), std::vector<Value>{added});
    // "level" is a word backwards too, but the same one, so it does not count; "tac" gives CAT and
    // does.
    EXPECT_EQ(Evaluate(kReversedWord, GetParam(), data),
              std::vector<Value>{backwards != l && reference.IsWord(backwards)});
    // The empty check comes first because begin() + 1 on no letters is undefined. "scat" becomes
    // CAT.
    EXPECT_EQ(Evaluate(kBeheadedWord, GetParam(), data),
              std::vector<Value>{!l.empty() && reference.IsWord(Letters(l.begin() + 1, l.end()))});
    EXPECT_EQ(Evaluate(kCurtailedWord, GetParam(), data),
              std::vector<Value>{!l.empty() && reference.IsWord(Letters(l.begin(), l.end() - 1))});
    const auto bits = [](CategoryMask mask) {
        std::vector<Value> values;
        // One value per member, lowest bit first; the 3 has to follow the number of categories in
        // SmallCategories.
        for (std::size_t c = 0; c < 3; ++c) values.push_back((mask >> c) & 1);
        return values;
    };
    EXPECT_EQ(Evaluate(kHiddenCategory, GetParam(), data), bits(HiddenByHand(l, false)));
    EXPECT_EQ(Evaluate(kCategoryWord, GetParam(), data), bits(HiddenByHand(l, true)));
    EXPECT_EQ(Evaluate(kCategoryAnagram, GetParam(), data), bits(AnagramByHand(l)));
}

// The last phrase hides CAT behind 100000 letters, and the literal with \xFF is split so that the
// a is not read as a hex digit.
INSTANTIATE_TEST_SUITE_P(Phrases, WordFamilies,
                         testing::Values("", " ", "!?", "a", "at", "ta", "cat", "cats", "scat", "Cat's", "tac", "God",
                                         "dogs", "dg", "level", "rate", "tears", "ear", "Pea chest", "peach", "Reach",
                                         "teach", "éclairs", "sclairé", "ÉCLAIRS", "straßen", "trasse", "xyz",
                                         "Madam, I'm Adam", "pear", "Chad", "chads", "goat tan", "Reap", "late",
                                         "Tale!", "ant", "ta n", "dater", "teal", "ateL",
                                         std::string("c\xFF"
                                                     "at",
                                                     4),
                                         std::string(100000, 'e') + "cat"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name;
                             // GoogleTest wants only ASCII letters, digits and underscores in a
                             // name. Escaped works byte by byte, so the cut at 20 bytes may fall
                             // inside a character; it keeps the name of the long phrase short.
                             for (const char c : Escaped(info.param.substr(0, 20))) {
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             // The index keeps names apart that the underscores could make alike:
                             // "" becomes 0_ and "Cat's" becomes 9_Cat_s.
                             return std::to_string(info.index) + "_" + name;
                         });

// Both tests below walk this list; a family left out of it goes unchecked for its member count and
// its id.
const Family* const kAll[] = {&kDropAnagram,  &kDropAnagramLetter, &kAddAnagram,    &kAddAnagramLetter,
                              &kReversedWord, &kBeheadedWord,      &kCurtailedWord, &kHiddenCategory,
                              &kCategoryWord, &kCategoryAnagram};

TEST(WordFamilies, HaveNoMembersWithoutTheirData)
{
    const Lexicon lexicon(kList);
    const Categories categories(SmallCategories());
    for (const Family* family : kAll) {
        EXPECT_EQ(family->members(FeatureData{}), 0u) << family->id;
        const bool categorical = family == &kHiddenCategory || family == &kCategoryWord || family == &kCategoryAnagram;
        // A word-list family has one member as soon as there is a lexicon; a category family has
        // one for each category, and none without them.
        EXPECT_EQ(family->members(FeatureData{&lexicon, nullptr}), categorical ? 0u : 1u) << family->id;
        EXPECT_EQ(family->members(FeatureData{nullptr, &categories}), categorical ? 3u : 0u) << family->id;
        // Evaluated with no members, a family reads nothing.
        PhraseReading reading;
        family->evaluate(reading.Read("cat"), FeatureData{}, {});
    }
}

TEST(WordFamilies, NameTheirMembersPlainly)
{
    const Categories categories({{"animal", {"cat"}}, {"colour", {"red"}}, {"US state", {"Ohio"}}});
    const FeatureData data{nullptr, &categories};
    const auto name = [&](const Family& f, std::size_t member, Value value) {
        return f.name(member, f.kind == Kind::Value ? Agreement::Same : Agreement::Holds, value, data);
    };
    EXPECT_EQ(name(kDropAnagram, 0, 1), "dropping one letter and rearranging gives a word");
    EXPECT_EQ(name(kDropAnagramLetter, 0, 'E'), "dropping E and rearranging gives a word");
    // 0xE9 is the code point of é, which is written out as UTF-8 and not raised to a capital.
    EXPECT_EQ(name(kDropAnagramLetter, 0, 0xE9), "dropping é and rearranging gives a word");
    EXPECT_EQ(name(kAddAnagram, 0, 1), "adding one letter and rearranging gives a word");
    EXPECT_EQ(name(kAddAnagramLetter, 0, 'S'), "adding S and rearranging gives a word");
    EXPECT_EQ(name(kReversedWord, 0, 1), "read backwards it is another word");
    EXPECT_EQ(name(kBeheadedWord, 0, 1), "without its first letter it is a word");
    EXPECT_EQ(name(kCurtailedWord, 0, 1), "without its last letter it is a word");
    EXPECT_EQ(name(kHiddenCategory, 0, 1), "hides an animal");
    EXPECT_EQ(name(kHiddenCategory, 1, 1), "hides a colour");
    // The article follows the sound and not the first letter: US starts with a vowel but takes
    // "a".
    EXPECT_EQ(name(kHiddenCategory, 2, 1), "hides a US state");
    EXPECT_EQ(name(kCategoryWord, 1, 1), "is a colour");
    EXPECT_EQ(name(kCategoryWord, 0, 1), "is an animal");
    EXPECT_EQ(name(kCategoryAnagram, 0, 1), "an anagram of an animal");
    EXPECT_EQ(name(kCategoryAnagram, 2, 1), "an anagram of a US state");
    std::vector<std::string_view> ids;
    for (const Family* family : kAll) ids.push_back(family->id);
    // Sorting puts equal ids side by side, the only place adjacent_find looks; no two families may
    // share one.
    std::ranges::sort(ids);
    EXPECT_EQ(std::ranges::adjacent_find(ids), ids.end());
}

}  // namespace
}  // namespace vowlix::features
