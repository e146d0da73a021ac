// The lexicon's lookups against plain searches of the same small list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "puzzle/features/lexicon.h"
#include "puzzle/features/phrase.h"
#include "tests/puzzle/escaped.h"
#include "tests/support/word_list_reference.h"

namespace vowlix::features {
namespace {

// CR LF and LF lines, lines without a letter, case and possessives alike,
// non-ASCII letters, and words that are each other's reversals and anagrams.
const std::string kList =
    "cat\r\nact\nAaron's\ntac\nstressed\ndesserts\n\n   \n---\néclair\nBartók\ndog\ngod\nat\na\ncats\nlevel\near\n"
    "tear\nrate\nCat\nstraße\n";

using Reference = WordListReference;

// Three of the list's 22 lines hold no letter: the empty one, the blanks and the dashes. The other
// 19 stay in order with case and apostrophes kept, but without the CR of a CR LF ending.
TEST(Lexicon, KeepsTheLinesThatHoldALetterAsTheyStand)
{
    const Lexicon lexicon(kList);
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < lexicon.Lines(); ++i) lines.emplace_back(lexicon.Line(i));
    EXPECT_EQ(
        lines,
        (std::vector<std::string>{"cat", "act", "Aaron's", "tac", "stressed", "desserts", "éclair", "Bartók", "dog",
                                  "god", "at", "a", "cats", "level", "ear", "tear", "rate", "Cat", "straße"}));
    EXPECT_EQ(lexicon.Words(), lines.size() - 1);  // "cat" and "Cat" are one word
    // Set by "stressed" and "desserts", eight letters each.
    EXPECT_EQ(lexicon.MaxLength(), 8u);
    const Letters alphabet(lexicon.Alphabet().begin(), lexicon.Alphabet().end());
    // The comparison minds order and repeats: each letter comes once, sorted by code point, so ß,
    // é and ó follow the plain capitals.
    const Letters expected = Read("ABCDEGIKLNORSTVß é ó");
    EXPECT_EQ(alphabet, expected);
}

class LexiconLookup : public testing::TestWithParam<std::string> {};

TEST_P(LexiconLookup, AgreesWithAPlainSearch)
{
    const Lexicon lexicon(kList);
    const Reference reference(kList);
    const Letters letters = Read(GetParam());
    // The lookup is given the letters as read and must match a plain search for their reversal.
    // Palindromes are no exception at this level: "level" counts as a word backwards.
    Letters backwards(letters.rbegin(), letters.rend());
    EXPECT_EQ(lexicon.IsWord(letters), reference.IsWord(letters));
    EXPECT_EQ(lexicon.IsWordBackwards(letters), reference.IsWord(backwards));
    EXPECT_EQ(lexicon.IsAnagramOfWord(letters), reference.IsAnagram(letters));
    // Every letter the list or the phrase holds, and some neither does.
    Letters candidates = Read("ABCDEFGHIJKLMNOPQRSTUVWXYZ é ó ß ü");
    candidates.insert(candidates.end(), letters.begin(), letters.end());
    for (const Char c : candidates) {
        // The place of the added letter does not matter to an anagram, so the end will do: "ca"
        // with T matches through "cat".
        Letters with = letters;
        with.push_back(c);
        EXPECT_EQ(lexicon.IsAnagramOfWordWith(letters, c), reference.IsAnagram(with)) << "adding " << c;
        Letters without = letters;
        // Only one copy is dropped: "level" without L leaves E, V, E, L. `held` is worked out
        // before the erase, which invalidates `at`.
        const auto at = std::ranges::find(without, c);
        const bool held = at != without.end();
        if (held) without.erase(at);
        // Without `held`, "cats" less X would stay "cats", a word, and the reference would wrongly
        // expect true.
        EXPECT_EQ(lexicon.IsAnagramOfWordWithout(letters, c), held && reference.IsAnagram(without)) << "dropping " << c;
    }
}

// The phrases pair near misses, such as "straße" with "STRASSE" and "Bartók" with "BARTOK". The
// one with a zero byte needs its length given, or it would end there, and forty letters go far
// beyond the longest word's eight.
INSTANTIATE_TEST_SUITE_P(Phrases, LexiconLookup,
                         testing::Values("cat", "TAC", "c a t", "C-a-t!", "Aaron's", "aarons", "snoraa", "stressed",
                                         "level", "ear", "rat e", "éclair", "riaclé", "ÉCLAIR", "Bartók", "kótrab",
                                         "BARTOK", "straße", "STRASSE", "dogs", "do", "og", "a", "ca", "cats", "acts",
                                         "tears", "xyz", "", "   ", "12 34", std::string("\xFF\xFE\0c", 4),
                                         std::string(40, 'a')),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // Test names may hold only letters, digits and underscores. Different
                             // phrases can come out alike after that, so the index in front keeps
                             // each name unique, as in 0_cat.
                             std::string name;
                             for (const char c : Escaped(info.param)) {
                                 // The cast matters: isalnum is undefined for negative values,
                                 // which a plain char may hold.
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return std::to_string(info.index) + "_" + name;
                         });

TEST(Lexicon, NoLetterIsNoWordAndDroppingALetterNotHeldGivesNone)
{
    const Lexicon lexicon(kList);
    EXPECT_FALSE(lexicon.IsWord({}));
    EXPECT_FALSE(lexicon.IsAnagramOfWord({}));
    EXPECT_FALSE(lexicon.IsAnagramOfWordWithout({}, 'A'));
    EXPECT_TRUE(lexicon.IsAnagramOfWordWith({}, 'A'));  // "a" is a word
    const Letters cats = Read("cats");
    // False although "cats" is itself a word: the letter has to be there to be dropped.
    EXPECT_FALSE(lexicon.IsAnagramOfWordWithout(cats, 'X'));
    EXPECT_TRUE(lexicon.IsAnagramOfWordWithout(cats, 'S'));
}

TEST(Lexicon, ReadsAnyTextWithoutFault)
{
    std::string binary;
    // 7919 is odd, so each 256 steps run through every byte value once, line ends and zero
    // included, sixteen times over.
    for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 7919) & 0xFF);
    const std::string longLine(100000, 'q');
    for (const std::string& text : {std::string(), std::string("\n\n\r\n"), binary, longLine}) {
        const Lexicon lexicon(text);
        const Letters letters = Read(text.substr(0, 200));
        EXPECT_FALSE(lexicon.IsWord(Read("cat"))) << Escaped(text.substr(0, 20));
        // The results are dropped on purpose: these calls only have to return, whatever the
        // letters are.
        lexicon.IsAnagramOfWord(letters);
        lexicon.IsAnagramOfWordWith(letters, 'Q');
        lexicon.IsAnagramOfWordWithout(letters, 'Q');
    }
    const Lexicon empty("");
    EXPECT_EQ(empty.Lines(), 0u);
    EXPECT_EQ(empty.Words(), 0u);
    EXPECT_TRUE(empty.Alphabet().empty());
    const Lexicon one(longLine);
    EXPECT_TRUE(one.IsWord(Read(longLine)));
    // 99999 letters and the added Q make up the one word, which has no line end after it.
    EXPECT_TRUE(one.IsAnagramOfWordWith(Read(longLine.substr(1)), 'Q'));
}

}  // namespace
}  // namespace vowlix::features
