// The WordNet reader on a small index.noun and data.noun of its own, whose
// synset lines name each other by byte offset as WordNet's do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "puzzle/features/wordnet.h"

namespace vowlix::features {
namespace {

const std::string kLicence = "  1 This software and database is provided as is.  \n  2   \n";

// The lines with each "$N" replaced by line N's offset, as data.noun writes
// offsets (eight digits); `offsets` gets them.
std::string WithOffsets(const std::string& header, const std::vector<std::string>& lines,
                        std::vector<std::size_t>& offsets, const std::vector<std::size_t>* known = nullptr)
{
    std::string text = header;
    offsets.clear();
    for (const std::string& line : lines) {
        offsets.push_back(text.size());
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] != '$') {
                text += line[i];
                continue;
            }
            std::size_t end = i + 1;
            while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end]))) ++end;
            const std::size_t n = std::stoul(line.substr(i + 1, end - i - 1));
            char digits[16];
            std::snprintf(digits, sizeof digits, "%08zu", known != nullptr ? (*known)[n] : 0);
            text += digits;
            i = end - 1;
        }
        text += "  \n";
    }
    return text;
}

const std::vector<std::string> kSynsets = {
    // 0: animal, with its hypernym, two kinds, and a cat that points back.
    "$0 05 n 02 animal 0 beast 0 003 @ $9 n 0000 ~ $1 n 0000 ~ $2 n 0000 | a living organism",
    // 1: dog; a lemma of two words is none of the category's.
    "$1 05 n 03 dog 0 domestic_dog 0 Canis_familiaris 0 002 @ $0 n 0000 ~ $3 n 0000 | a dog",
    // 2: a pointer back up makes a cycle; "ox" has two letters.
    "$2 05 n 02 cat 0 ox 0 001 ~ $0 n 0000 | a cat",
    // 3: an instance (not a kind of dog), a pointer past the end, one into
    // the middle of a line, and one to a verb.
    "$3 05 n 01 puppy 0 004 ~i $4 n 0000 ~ 99999999 n 0000 ~ 00000003 n 0000 ~ $0 v 0000 | a young dog",
    // 4
    "$4 05 n 01 Lassie 0 000 | a named dog",
    // 5: country in its second sense, whose countries are instances.
    "$5 15 n 01 country 0 002 ~i $6 n 0000 ~i $7 n 0000 | the territory of a nation",
    // 6
    "$6 15 n 02 France 0 French_Republic 0 000 | a country",
    // 7: a line cut short: read as no synset.
    "$7 15 n 02 Chad 0",
    // 8: country in its first sense.
    "$8 15 n 01 nation 0 000 | a people",
    // 9: above animal, so not under it.
    "$9 03 n 01 organism 0 001 ~ $0 n 0000 | a living thing",
    // 10: eleven words, counted in hexadecimal; some are not words of letters.
    "$10 07 n 0b red 0 tan 0 teal 0 rose 0 hi-fi 0 o'clock 0 light_blue 0 RED 0 blue 0 green 0 aqua 0 000 | hues",
};

struct Fixture {
    std::vector<std::size_t> offsets;
    std::string data;
    std::string index;
    Fixture()
    {
        WithOffsets(kLicence, kSynsets, offsets);
        const std::vector<std::size_t> known = offsets;
        data = WithOffsets(kLicence, kSynsets, offsets, &known);
        std::vector<std::size_t> unused;
        index = WithOffsets(kLicence,
                            {"animal n 1 2 @ ~ 1 0 $0", "cat n 1 1 ~ 1 0 $2", "color n 1 0 1 0 $10",
                             "country n 2 1 ~ 2 0 $8 $5", "dog n 1 2 @ ~ 1 0 $1"},
                            unused, &offsets);
    }
};

std::vector<std::string> Words(const Categories& categories, std::string_view name)
{
    const auto c = categories.Find(name);
    if (!c) return {"(none)"};
    return std::vector<std::string>(categories.Words(*c).begin(), categories.Words(*c).end());
}

TEST(WordNetNouns, FindsALemmaInItsSense)
{
    const Fixture f;
    ASSERT_EQ(std::stoul(f.data.substr(f.offsets[5], 8)), f.offsets[5]);
    const WordNetNouns nouns(f.index, f.data);
    EXPECT_EQ(nouns.Synset("country", 1), f.offsets[8]);
    EXPECT_EQ(nouns.Synset("country", 2), f.offsets[5]);
    EXPECT_EQ(nouns.Synset("country", 3), std::nullopt);
    EXPECT_EQ(nouns.Synset("country", 0), std::nullopt);
    EXPECT_EQ(nouns.Synset("animal", 1), f.offsets[0]);
    EXPECT_EQ(nouns.Synset("dog", 1), f.offsets[1]);
    for (const char* absent : {"aardvark", "zebra", "count", "countryside", "", "  1"}) {
        EXPECT_EQ(nouns.Synset(absent, 1), std::nullopt) << absent;
    }
}

TEST(WordNetNouns, ReadsAnIndexWhoseLinesEndInCrLf)
{
    const Fixture f;
    char line[64];
    std::snprintf(line, sizeof line, "dog n 1 0 1 0 %08zu\r\n", f.offsets[1]);
    const std::string index = kLicence + "cat n 1 0 1 0 00000000\r\n" + line;  // outlives the reader
    const WordNetNouns nouns(index, f.data);
    EXPECT_EQ(nouns.Synset("dog", 1), f.offsets[1]);
}

TEST(WordNetNouns, GathersEachSynsetBelowOnceAndPassesOverBadPointers)
{
    const Fixture f;
    const WordNetNouns nouns(f.index, f.data);
    using Lemmas = std::vector<std::string_view>;
    Lemmas dog = nouns.LemmasUnder(f.offsets[1], false);
    std::ranges::sort(dog);
    EXPECT_EQ(dog, (Lemmas{"Canis_familiaris", "dog", "domestic_dog", "puppy"}));
    Lemmas withInstances = nouns.LemmasUnder(f.offsets[1], true);
    std::ranges::sort(withInstances);
    EXPECT_EQ(withInstances, (Lemmas{"Canis_familiaris", "Lassie", "dog", "domestic_dog", "puppy"}));
    // The cat's pointer back to animal is a cycle: every synset comes once.
    Lemmas animal = nouns.LemmasUnder(f.offsets[0], false);
    std::ranges::sort(animal);
    EXPECT_EQ(animal, (Lemmas{"Canis_familiaris", "animal", "beast", "cat", "dog", "domestic_dog", "ox", "puppy"}));
    EXPECT_TRUE(nouns.LemmasUnder(f.data.size() + 10, true).empty());
    EXPECT_TRUE(nouns.LemmasUnder(f.offsets[1] + 1, true).empty());
    EXPECT_TRUE(nouns.LemmasUnder(0, true).empty());  // the licence
}

TEST(CategoriesFromWordNet, GathersTheRootsSingleWordsAndNamesTheMissing)
{
    const Fixture f;
    const WordNetCategories read = CategoriesFromWordNet(f.index, f.data);
    using Names = std::vector<std::string>;
    EXPECT_EQ(Words(read.categories, "animal"), (Names{"ANIMAL", "BEAST", "CAT", "DOG", "PUPPY"}));
    EXPECT_EQ(Words(read.categories, "dog"), (Names{"DOG", "PUPPY"}));
    EXPECT_EQ(Words(read.categories, "colour"), (Names{"AQUA", "BLUE", "GREEN", "RED", "ROSE", "TAN", "TEAL"}));
    EXPECT_EQ(Words(read.categories, "country"), (Names{"COUNTRY", "FRANCE"}));
    EXPECT_EQ(read.categories.Size(), 5u);  // cat, whose cycle leads up to animal, too
    EXPECT_EQ(read.categories.Find("bird"), std::nullopt);
    EXPECT_NE(std::ranges::find(read.missing, "bird"), read.missing.end());
    EXPECT_NE(std::ranges::find(read.missing, "US state"), read.missing.end());
    EXPECT_EQ(std::ranges::find(read.missing, "animal"), read.missing.end());
    EXPECT_EQ(read.missing.size() + read.categories.Size(), 44u);
}

TEST(CategoriesFromWordNet, ReadsDamagedFilesWithoutFault)
{
    const Fixture f;
    std::string binary;
    for (int i = 0; i < 20000; ++i) binary += static_cast<char>((i * 131) & 0xFF);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {f.index, ""},
        {"", f.data},
        {binary, binary},
        {f.index, binary},
        {f.index, f.data.substr(0, f.data.size() / 2)},
        {f.index.substr(0, f.index.size() - 7), f.data},
        // Counts far beyond the fields there are, and numbers too long.
        {"animal n 99999999999 99999999999 1 0 00000000\ncolor n 1 0 99999999999999999 0 1\n", f.data},
        {"animal n 1 0 1 0 99999999999999999999999\n", f.data},
        {f.index, "00000000 05 n ff a 0 999999 ~ 00000000 n 0000\n"},
    };
    for (const auto& [index, data] : cases) {
        const WordNetCategories read = CategoriesFromWordNet(index, data);
        EXPECT_EQ(read.missing.size() + read.categories.Size(), 44u);
    }
    EXPECT_EQ(CategoriesFromWordNet("", "").categories.Size(), 0u);
}

}  // namespace
}  // namespace vowlix::features
