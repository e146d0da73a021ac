// Word categories: hidden and whole words against a plain substring search,
// and their text file written and read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "puzzle/char_text.h"
#include "puzzle/features/categories.h"
#include "puzzle/features/phrase.h"
#include "tests/puzzle/escaped.h"

namespace vowlix::features {
namespace {

// Holds Categories to a slow search that can be checked by eye, and its text form to exact
// strings. Small gives the word lists that several tests share, and LettersText turns words and
// phrases alike into the letters PhraseReading sees, so HiddenByHand can compare them as plain
// strings. Both sides answer with a CategoryMask in which bit c stands for category c in the order
// given. The file tests then write Small out, read it back, and feed ReadCategoriesFile texts that
// must fail with a named line.
std::vector<Category> Small()
{
    return {
        {"animal", {"cat", "goat", "boa", "emu", "ox", "Gnu's", "élan"}},
        {"colour", {"red", "tan", "teal", "rose", "Rosé"}},
        {"fruit", {"peach", "pear", "date", "Rosé"}},
        {"empty", {}},
    };
}

std::string LettersText(std::string_view phrase)
{
    PhraseReading reading;
    std::string text;
    for (const Char c : reading.Read(phrase).Letters()) AppendCharText(c, text);
    return text;
}

// The plain reference: every word of every category looked for as a
// substring of the phrase's letters.
CategoryMask HiddenByHand(const std::vector<Category>& categories, std::string_view phrase, bool whole)
{
    const std::string letters = LettersText(phrase);
    CategoryMask mask = 0;
    for (std::size_t c = 0; c < categories.size(); ++c) {
        for (const std::string& word : categories[c].words) {
            const std::string read = LettersText(word);
            if (read.size() < 3) continue;  // bytes, but every short word here is ASCII
            // The one is made a CategoryMask before the shift, since a plain int could not reach
            // the higher bits. A word in two categories sets both: "rosé" matches ROSé in colour
            // and in fruit, so the mask is 2 + 4 = 6.
            if (whole ? letters == read : letters.find(read) != std::string::npos) mask |= CategoryMask{1} << c;
        }
    }
    return mask;
}

TEST(Categories, KeepWordsOfThreeLettersOrMoreAsFeaturesReadThem)
{
    const Categories categories(Small());
    ASSERT_EQ(categories.Size(), 4u);
    EXPECT_EQ(categories.Name(1), "colour");
    // OX is gone for having two letters, and é stays in lower case and sorts after the ASCII
    // letters.
    EXPECT_EQ(std::vector<std::string>(categories.Words(0).begin(), categories.Words(0).end()),
              (std::vector<std::string>{"BOA", "CAT", "EMU", "GNUS", "GOAT", "éLAN"}));
    EXPECT_EQ(categories.Find("fruit"), 2u);
    EXPECT_EQ(categories.Find("Fruit"), std::nullopt);
    EXPECT_EQ(categories.Find("mineral"), std::nullopt);
}

class CategoriesPhrase : public testing::TestWithParam<std::string> {};

TEST_P(CategoriesPhrase, FindWhatASubstringSearchFinds)
{
    const Categories categories(Small());
    PhraseReading reading;
    const auto letters = reading.Read(GetParam()).Letters();
    // Spaces and marks are already gone from the letters, so a word may run across them: "Pea
    // chest" reads PEACHEST, which holds PEACH.
    EXPECT_EQ(categories.Hidden(letters), HiddenByHand(Small(), GetParam(), false));
    EXPECT_EQ(categories.WholeWord(letters), HiddenByHand(Small(), GetParam(), true));
}

// "cacacat" makes a search fall back after a partial match, "redate" holds words of two
// categories, and "ox" is a listed word too short to count. The literal with \xFF is split because
// a d straight after it would be read as one more hex digit.
INSTANTIATE_TEST_SUITE_P(Phrases, CategoriesPhrase,
                         testing::Values("Pea chest", "peach", "PEACH!", "goat", "go at", "boat", "emus", "redate",
                                         "teal", "tea l", "rosé", "ROSÉ", "prosecco", "élan vital", "ELAN", "gnus",
                                         "ox", "", " ", "ca", "cacacat", "bo a t", "aaaaa", "tanred",
                                         std::string("re\xFF"
                                                     "d",
                                                     4),
                                         std::string(1000, 'x') + "cat"));

TEST(Categories, EveryCategoryFoundStopsNoSooner)
{
    std::vector<Category> many;
    // Three categories too many: the constructor cuts the list to kMaxCategories, where
    // ReadCategoriesFile gives an error instead.
    for (std::size_t c = 0; c < kMaxCategories + 3; ++c) many.push_back({"c" + std::to_string(c), {"abc"}});
    const Categories categories(many);
    EXPECT_EQ(categories.Size(), kMaxCategories);
    PhraseReading reading;
    // Every bit of the mask is expected, so this holds only while CategoryMask is exactly
    // kMaxCategories bits wide.
    EXPECT_EQ(categories.Hidden(reading.Read("xxabcxx").Letters()), ~CategoryMask{0});
    EXPECT_EQ(categories.Hidden(reading.Read("abx").Letters()), 0u);
}

// An anagram is another order of a word's letters, in the last category
// too: the word itself is one only where the category has a second word
// of its letters.
TEST(Categories, AnagramsInEveryCategory)
{
    std::vector<Category> many;
    for (std::size_t c = 0; c < kMaxCategories; ++c) many.push_back({"c" + std::to_string(c), {"abc"}});
    // CAB makes the last category the one place where ABC has a partner, so "abc" below must set
    // the top bit alone.
    many.back().words.push_back("Cab");
    const Categories categories(many);
    PhraseReading reading;
    EXPECT_EQ(categories.Anagram(reading.Read("B C A").Letters()), ~CategoryMask{0});
    EXPECT_EQ(categories.Anagram(reading.Read("abc").Letters()), CategoryMask{1} << (kMaxCategories - 1));
    EXPECT_EQ(categories.Anagram(reading.Read("abcc").Letters()), 0u);
    EXPECT_EQ(categories.Anagram(reading.Read("aab").Letters()), 0u);
    EXPECT_EQ(categories.Anagram(reading.Read("").Letters()), 0u);
    EXPECT_EQ(categories.Anagram(reading.Read(std::string(100000, 'c') + "ab").Letters()), 0u);
}

TEST(CategoriesFile, RoundTrips)
{
    const Categories categories(Small());
    const std::string text = WriteCategoriesFile(categories);
    EXPECT_TRUE(text.starts_with("[animal]\nBOA\nCAT\nEMU\nGNUS\nGOAT\néLAN\n[colour]\nRED\nROSE\nROSé\n")) << text;
    const CategoriesFile read = ReadCategoriesFile(text);
    // A failed read gives no categories, so the indexed checks below need the test to stop here.
    ASSERT_EQ(read.error, "");
    ASSERT_EQ(read.categories.Size(), categories.Size());
    for (std::size_t c = 0; c < categories.Size(); ++c) {
        EXPECT_EQ(read.categories.Name(c), categories.Name(c));
        EXPECT_TRUE(std::ranges::equal(read.categories.Words(c), categories.Words(c))) << categories.Name(c);
    }
    EXPECT_EQ(WriteCategoriesFile(read.categories), text);
}

TEST(CategoriesFile, SkipsCommentsAndBlankLinesAndReadsCrLf)
{
    const CategoriesFile read =
        ReadCategoriesFile("# made by hand\r\n\r\n[body part]\r\narm\r\n  \r\nleg\r\n[tree]\r\n");
    ASSERT_EQ(read.error, "");
    ASSERT_EQ(read.categories.Size(), 2u);
    EXPECT_EQ(read.categories.Name(0), "body part");
    EXPECT_EQ(std::vector<std::string>(read.categories.Words(0).begin(), read.categories.Words(0).end()),
              (std::vector<std::string>{"ARM", "LEG"}));
    EXPECT_TRUE(read.categories.Words(1).empty());
}

struct BadFile {
    std::string text;
    std::string error;
};
// GoogleTest finds this by argument type, so it has to stay in the namespace of BadFile; without
// it a failure would show the struct's raw bytes.
void PrintTo(const BadFile& b, std::ostream* os) { *os << '"' << Escaped(b.text) << '"'; }

class CategoriesFileError : public testing::TestWithParam<BadFile> {};

TEST_P(CategoriesFileError, NamesTheLineAndReadsNothing)
{
    const CategoriesFile read = ReadCategoriesFile(GetParam().text);
    EXPECT_EQ(read.error, GetParam().error);
    EXPECT_EQ(read.categories.Size(), 0u);
}

std::string TooMany()
{
    std::string text;
    for (std::size_t c = 0; c <= kMaxCategories; ++c) text += "[c" + std::to_string(c) + "]\nabc\n";
    return text;
}

// The last text is given its length because it holds zero bytes, and is split so that the E is not
// taken into the hex escape before it.
INSTANTIATE_TEST_SUITE_P(Texts, CategoriesFileError,
                         testing::Values(BadFile{"cat\n[animal]\n", "line 1: a word before the first [category]"},
                                         BadFile{"[animal]\ncat\n[]\n", "line 3: a category without a name"},
                                         BadFile{"[animal\ncat\n", "line 1: a category's name ends with ]"},
                                         BadFile{"[", "line 1: a category's name ends with ]"},
                                         BadFile{"[a]\n[b]\n[a]\n", "line 3: the category [a] is given twice"},
                                         BadFile{TooMany(), "line 129: more than 64 categories"},
                                         BadFile{std::string("\x7F"
                                                             "ELF\x01\x00\x00",
                                                             7),
                                                 "line 1: a word before the first [category]"}));

TEST(CategoriesFile, ReadsAnEmptyTextAsNoCategory)
{
    const CategoriesFile read = ReadCategoriesFile("");
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.categories.Size(), 0u);
    PhraseReading reading;
    EXPECT_EQ(read.categories.Hidden(reading.Read("anything").Letters()), 0u);
    EXPECT_EQ(read.categories.WholeWord(reading.Read("anything").Letters()), 0u);
}

}  // namespace
}  // namespace vowlix::features
