// Rule 2's groups: tables of left columns with their groups or blocking
// pair, and right phrases checked against rule 2 under every letter set.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "puzzle/alternation_groups.h"
#include "puzzle/char_text.h"
#include "puzzle/phrase_chars.h"
#include "puzzle/rules.h"
#include "tests/puzzle/escaped.h"

namespace vowlix {
namespace {

// Two tests check how a left column's characters are grouped. The table sends a box's text through
// ReadLeftColumn and FindAlternationGroups, then compares the groups, written out by GroupTexts,
// or the blocking pair and its phrase number. The other test builds a GroupAlternation from such
// groups and compares its answers for many right phrases with AlternatesUnderSomeSet, which
// applies rule 2 itself under one letter set after another.
struct GroupCase {
    const char* name;
    std::string left;                 // the box's text
    std::vector<std::string> groups;  // "FIRST|SECOND", or empty when blocked
    std::size_t blockedWord;          // 0: not blocked
    std::string blockedPair;
};

void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

std::vector<std::string> GroupTexts(const AlternationGroups& found)
{
    std::vector<std::string> texts;
    // A character that has no neighbour leaves the second side empty, which reads as "A|".
    for (const AlternationGroup& g : found.groups) texts.push_back(CharsText(g.first) + "|" + CharsText(g.second));
    return texts;
}

class GroupTable : public testing::TestWithParam<GroupCase> {};

TEST_P(GroupTable, SplitsTheAlphabetOrNamesTheFirstBlockingPair)
{
    const GroupCase& c = GetParam();
    const AlternationGroups found = FindAlternationGroups(ReadLeftColumn(c.left));
    EXPECT_EQ(GroupTexts(found), c.groups);
    if (c.blockedWord == 0) {
        EXPECT_FALSE(found.blocked.has_value());
    } else {
        // This has to stop the test on failure, because the lines below read the optional's value.
        ASSERT_TRUE(found.blocked.has_value());
        EXPECT_EQ(found.blocked->word, c.blockedWord);
        EXPECT_EQ(Escaped(CharsText({found.blocked->first, found.blocked->second})), Escaped(c.blockedPair));
    }
}

// Phrases count from 1 and the first one that blocks is named: in doubled_letter, Bob passes, Anna
// gives word 2 with NN, and the TT in Otto goes unreported. In even_loop, the first three phrases
// put A and C against B and D, and DA agrees with that. Groups are ordered by character rather
// than by phrase, so one_character_phrases lists A before B although b is read first.
INSTANTIATE_TEST_SUITE_P(
    Columns, GroupTable,
    testing::Values(GroupCase{"sample",
                              "Nina Simone\nJude Law\nPele\nLady Gaga\nMike Tyson\nBela Lugosi",
                              {"AEIOUY|BDGJKLMNPSTW"},
                              0,
                              ""},
                    GroupCase{"doubled_letter", "Bob\nAnna\nOtto", {}, 2, "NN"},
                    GroupCase{"doubled_across_case", "Ada\naA", {}, 2, "AA"},
                    GroupCase{"blank_between_doubles", "ab\nb b", {}, 2, "BB"},
                    // AB, BC, then CA closes a loop of three.
                    GroupCase{"odd_loop", "ab\nbc\nxy\nca\nzz", {}, 4, "CA"},
                    GroupCase{"even_loop", "ab\nbc\ncd\nda", {"AC|BD"}, 0, ""},
                    GroupCase{"two_groups", "ab\ncd", {"A|B", "C|D"}, 0, ""},
                    GroupCase{"one_character_phrases", "b\na\nb", {"A|", "B|"}, 0, ""},
                    GroupCase{"empty_phrases", "\nab\n\n", {"A|B"}, 0, ""},
                    GroupCase{"only_empty_phrases", "\n\n", {}, 0, ""},
                    GroupCase{"blanks_dropped", "a b c", {"AC|B"}, 0, ""},
                    // U+00E9 and e + U+0301 are one character, beside itself here.
                    GroupCase{"accent_composed_and_decomposed", "\xC3\xA9t\xC3\xA9\nte\xCC\x81", {"T|\xC3\xA9"}, 0, ""},
                    GroupCase{"decomposed_doubled", "e\xCC\x81\xC3\xA9", {}, 1, "\xC3\xA9\xC3\xA9"},
                    GroupCase{"beyond_a_to_z", "\xCE\xB1\xCE\xB2\xCE\xB1\nA1", {"1|A", "\xCE\xB1|\xCE\xB2"}, 0, ""},
                    GroupCase{"invalid_byte",
                              "a\xFF"
                              "a\n\xFF\xFF",
                              {},
                              2,
                              "\xFF\xFF"}));

// Every subset of `alphabet` as a letter set, with ApplyRule's rule 2.
bool AlternatesUnderSomeSet(const std::vector<std::string>& left, const std::string& right,
                            const std::vector<Char>& alphabet)
{
    // The number of sets doubles with each character, so the phrases in the test must stay short:
    // A to D with X, Y and Z make seven characters and 128 sets. Mask 0 tries the empty set as
    // well.
    for (std::size_t mask = 0; mask < (std::size_t{1} << alphabet.size()); ++mask) {
        std::vector<Char> set;
        for (std::size_t i = 0; i < alphabet.size(); ++i) {
            // Bit i stands for alphabet[i], so mask 5 takes the first and third characters.
            if (mask >> i & 1) set.push_back(alphabet[i]);
        }
        const std::string setText = CharsText(set);
        TResultRec record;
        bool all = true;
        for (const std::string& phrase : left) {
            ApplyRule(2, setText, phrase, record, nullptr);
            // One set must pass every left phrase and the right one; passes under different sets
            // do not add up.
            all = all && record.Passed;
        }
        ApplyRule(2, setText, right, record, nullptr);
        if (all && record.Passed) return true;
    }
    return false;
}

TEST(GroupAlternation, AgreesWithRule2UnderEveryLetterSet)
{
    // No column here may be blocked. The groups matter to the answer: with ab and cd, the right
    // phrase ac passes under the set A, D, because the two groups can be turned independently.
    // With abc, A and C are on the same side and ac fails.
    const std::vector<std::vector<std::string>> columns = {{"ab", "cd"},   {"abc"}, {"a", "b"},
                                                           {"Tab", "ate"}, {""},    {"\xC3\xA9t"}};
    const std::vector<std::string> rights = {
        "",          "a",          "ab",   "ba",  "abab", "ac",   "acbd",
        "cab",       "xyz",        "xyx",  "axb", "axyb", "aa",   "d c",
        "tA",        "e\xCC\x81x", "xyzx", "bd",  "adcb", "a1b2", "\xC3\xA9T\xC3\xA9",
        "ee\xCC\x81"};
    for (const auto& left : columns) {
        std::string box;
        for (const std::string& phrase : left) box += phrase + "\n";
        const LeftColumn column = ReadLeftColumn(box);
        const AlternationGroups groups = FindAlternationGroups(column);
        ASSERT_FALSE(groups.blocked.has_value());
        GroupAlternation test(column, groups);
        for (const std::string& right : rights) {
            // Characters found only in the right phrase must be open to choice too. With the empty
            // column, xyz passes once Y is in the set, but without this step the empty set would
            // be the sole candidate and xyz would fail.
            std::vector<Char> alphabet = column.alphabet;
            PhraseReader reader;
            const std::span<const Char> chars = reader.Read(right).chars;
            for (const Char c : chars) {
                if (column.IndexOf(c) == LeftColumn::kNotInAlphabet) alphabet.push_back(c);
            }
            std::sort(alphabet.begin(), alphabet.end());
            // A phrase such as xyx adds X twice. Sorting brings the copies together for unique,
            // and removing them avoids trying the same sets again.
            alphabet.erase(std::unique(alphabet.begin(), alphabet.end()), alphabet.end());
            // One GroupAlternation serves all the right phrases of a column, so an answer that
            // depended on an earlier phrase could show up here too.
            EXPECT_EQ(test.Alternates(std::string_view(right)), AlternatesUnderSomeSet(left, right, alphabet))
                << "left " << Escaped(box) << ", right " << Escaped(right);
        }
    }
}

}  // namespace
}  // namespace vowlix
