// vowlix-search --discover through the real program: the sample puzzle's
// text and JSON byte for byte, the left column alone, a word list, columns
// that no letter set lets alternate, and the options it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/search_cli/search_fixture.h"

namespace vowlix::search_test {
namespace {

class Discover : public SearchCli {
protected:
    void SetUp() override
    {
        SearchCli::SetUp();
        WriteSample();
    }
};

TEST_F(Discover, SampleTextAndJson)
{
    const std::vector<std::string> sample = {"--discover", "--left", "left.txt", "--right", "right.txt"};
    const RunResult text = Run(sample);
    EXPECT_EQ(text.out, TestData("sample_discover.txt"));
    EXPECT_EQ(text.err, "");
    EXPECT_EQ(text.exitCode, 0);

    std::vector<std::string> json = sample;
    json.push_back("--json");
    const RunResult run = Run(json);
    EXPECT_EQ(run.out, TestData("sample_discover.jsonl"));
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitCode, 0);
}

struct DiscoverCase {
    const char* name;
    std::string left;
    std::vector<std::string> more;  // after --discover --left left.txt
    std::string out;
    int exitCode;
};

void PrintTo(const DiscoverCase& c, std::ostream* os) { *os << c.name; }

const DiscoverCase kCases[] = {
    {"left_column_alone_rule_2",
     "",
     {"--rule", "2"},
     "Named sets and properties every left phrase holds:\n"
     "  rule 2, vowels and Y (AEIOUY) alternate\n"
     "  rule 2, consonants without Y (BCDFGHJKLMNPQRSTVWXZ) alternate\n"
     "\n"
     "Rule 2 for any letter set: the left column alternates exactly when the set\n"
     "holds one side of each group and nothing of its other side:\n"
     "  AEIOUY | BDGJKLMNPSTW\n",
     0},
    // Both read the same backwards, as the properties tried by default say.
    {"doubled_letter",
     "Bob\nAnna\n",
     {"--rule", "2", "--json"},
     "{\"rule\":2,\"letters\":\"ABNO\",\"possible\":false,\"blocked_at\":{\"word\":2,\"phrase\":\"Anna\",\"pair\":"
     "\"NN\"},"
     "\"groups\":[]}\n"
     "{\"property\":\"reads the same backwards\"}\n"
     "{\"property\":\"the same first and last character\"}\n",
     0},
    {"odd_loop_text",
     "ab\nbc\nca\n",
     {"--rule", "2", "--right", "right.txt"},
     "Named sets and properties every left phrase holds, fewest solutions first:\n"
     "  no character twice: no solution\n"
     "\n"
     "Rule 2 for any letter set: no letter set lets the left column alternate.\n"
     "Left phrase 3 (ca) has CA: the neighbours before put C and A on one side.\n",
     1},
    {"composed_and_decomposed",
     "Caf\xC3\xA9\ncafe\xCC\x81\n",
     {"--rule", "2", "--json", "--right", "right.txt"},
     "{\"rule\":2,\"letters\":\"ACF\xC3\xA9\",\"possible\":true,\"blocked_at\":null,"
     "\"groups\":[[\"A\xC3\xA9\",\"CF\"]],\"solutions\":[\"Demi Lovato\",\"Bob Dylan\"]}\n"
     "{\"rule\":2,\"named\":\"consonants\",\"letter_set\":\"BCDFGHJKLMNPQRSTVWXYZ\",\"solutions\":[\"Demi Lovato\"]}\n"
     "{\"rule\":2,\"named\":\"consonants without Y\",\"letter_set\":\"BCDFGHJKLMNPQRSTVWXZ\","
     "\"solutions\":[\"Demi Lovato\"]}\n"
     "{\"rule\":2,\"named\":\"all but capitals with closed loops\",\"letter_set\":\"CEFGHIJKLMNSTUVWXYZ\","
     "\"solutions\":[]}\n"
     "{\"rule\":2,\"named\":\"all but mirror-symmetric capitals\",\"letter_set\":\"BCDEFGJKLNPQRSZ\","
     "\"solutions\":[]}\n"
     // The accented letter counts 0 in the letter sum.
     "{\"property\":\"no character twice\",\"solutions\":[]}\n"
     "{\"property\":\"the same letter sum\",\"total\":10,\"solutions\":[]}\n",
     0},
};

class DiscoverCases : public Discover, public ::testing::WithParamInterface<DiscoverCase> {};

TEST_P(DiscoverCases, WriteWhatHolds)
{
    const DiscoverCase& c = GetParam();
    std::vector<std::string> args = {"--discover", "--left", "left.txt"};
    if (!c.left.empty()) Write("left.txt", c.left);
    args.insert(args.end(), c.more.begin(), c.more.end());
    const RunResult run = Run(args);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitCode, c.exitCode);
}

INSTANTIATE_TEST_SUITE_P(SearchCli, DiscoverCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// "a" and "aa": only sets without A fit, and none is a set of the left
// column's characters; the named sets without A pass with a total of 0.
TEST_F(Discover, NoFittingSetOfTheLeftAlphabet)
{
    Write("left.txt", "a\naa\n");
    const RunResult run = Run({"--discover", "--left", "left.txt", "--rule", "1"});
    EXPECT_TRUE(
        run.out.starts_with("Named sets and properties every left phrase holds:\n"
                            "  rule 1, none of consonants (BCDFGHJKLMNPQRSTVWXYZ)\n"))
        << run.out;
    EXPECT_TRUE(
        run.out.ends_with("\nRule 1 for any letter set: no set of the left column's 1 character\n"
                          "(A) gives every left phrase the same number of its letters.\n"))
        << run.out;
    EXPECT_EQ(run.exitCode, 0);
}

// A lone CR or a TAB inside a phrase is shown, not sent to the terminal,
// wherever the text names a phrase or a character.
TEST_F(Discover, ControlCharactersShownInTheText)
{
    Write("left.txt", "b\ra\n");
    Write("right.txt", "d\rc\nq\n");
    const RunResult run = Run({"--discover", "--left", "left.txt", "--right", "right.txt", "--rule", "2"});
    EXPECT_NE(run.out.find("\n    d\\rc\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\n  \\r | AB\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find('\r'), std::string::npos) << run.out;

    Write("tab.txt", "b\ra\nAnn\ta\n");
    const RunResult blocked = Run({"--discover", "--left", "tab.txt", "--rule", "2", "--property", "palindrome"});
    EXPECT_NE(blocked.out.find("\nLeft phrase 2 (Ann\\ta) has NN: a character beside itself.\n"), std::string::npos)
        << blocked.out;
    // JSON escapes as JSON does.
    const RunResult json = Run({"--discover", "--left", "tab.txt", "--rule", "2", "--json"});
    EXPECT_NE(json.out.find("\"phrase\":\"Ann\\ta\""), std::string::npos) << json.out;
}

// The named sets over a word list that Dic.ini names: "civic", "livid" and
// "mimic" are Roman numerals only, and "vivid" alone of the list has five.
TEST_F(Discover, NamedSetsThroughAWordList)
{
    Write("left.txt", "civic\nlivid\nmimic\n");
    Write("words.txt", "vivid\nmixed\nDIM\nlimb\nclimb\nmix\nvivid\nXII\n");
    Write("Dic.ini", "[Files]\r\nSmall Dictionary=words.txt\r\n");
    const RunResult run =
        Run({"--discover", "--left", "left.txt", "--dictionary", "small", "--dic-ini", "Dic.ini", "--json"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    for (const char* line : {
             "{\"rule\":1,\"letters\":\"CDILMV\",\"sets\":3,\"smallest\":[{\"set\":\"I\",\"total\":2},"
             "{\"set\":\"CDLMV\",\"total\":3},{\"set\":\"CDILMV\",\"total\":5}]}\n",
             "{\"rule\":2,\"letters\":\"CDILMV\",\"possible\":true,\"blocked_at\":null,\"groups\":[[\"CDLMV\",\"I\"]],"
             "\"solutions\":[\"vivid\",\"mixed\",\"DIM\",\"limb\",\"mix\"]}\n",
             // "vivid" twice in the list, once here.
             "{\"rule\":1,\"named\":\"Roman "
             "numerals\",\"letter_set\":\"CDILMVX\",\"total\":5,\"solutions\":[\"vivid\"]}\n",
             "{\"rule\":1,\"named\":\"all but Roman numerals\",\"letter_set\":\"ABEFGHJKNOPQRSTUWYZ\",\"total\":0,"
             "\"solutions\":[\"vivid\",\"DIM\",\"mix\",\"XII\"]}\n",
         }) {
        EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
    }
    // Rule 1's and rule 2's objects first, then the named sets in table order.
    EXPECT_TRUE(run.out.starts_with("{\"rule\":1,\"letters\"")) << run.out;
    EXPECT_LT(run.out.find("\"named\":\"vowels\""), run.out.find("\"named\":\"Roman numerals\""));

    const RunResult text = Run({"--discover", "--left", "left.txt", "--dictionary", "small", "--dic-ini", "Dic.ini"});
    // The run that singles out one phrase comes first.
    EXPECT_TRUE(
        text.out.starts_with("Named sets and properties every left phrase holds, fewest solutions first:\n"
                             "  rule 1, 5 letters of Roman numerals (CDILMVX) in each phrase: 1 solution\n"
                             "    vivid\n"))
        << text.out;
}

// Rules 3 and 4 with the named sets and the phrase properties, ranked with
// the other runs: each fruit holds one different vowel (so does Fig), each
// word's letters are in alphabetical order (Empty's too), and Banana, Tomato
// and Potato are half vowels (Papaya too).
TEST_F(Discover, RulesThreeAndFourAndTheProperties)
{
    Write("fruit.txt", "Banana\nCherry\nKiwi\nPlum\nDill\n");
    Write("fruit_right.txt", "Apple\nGrape\nLemon\nFig\nMango\n");
    const RunResult fruit = Run({"--discover", "--left", "fruit.txt", "--right", "fruit_right.txt"});
    EXPECT_TRUE(
        fruit.out.starts_with("Named sets and properties every left phrase holds, fewest solutions first:\n"
                              "  rule 3, 1 different letter of vowels (AEIOU) in each phrase: 1 solution\n"
                              "    Fig\n\n"))
        << fruit.out;
    const RunResult fruitJson = Run({"--discover", "--left", "fruit.txt", "--right", "fruit_right.txt", "--json"});
    EXPECT_NE(fruitJson.out.find("\n{\"rule\":3,\"named\":\"vowels\",\"letter_set\":\"AEIOU\",\"total\":1,"
                                 "\"solutions\":[\"Fig\"]}\n"),
              std::string::npos)
        << fruitJson.out;

    Write("order.txt", "Abbey\nAlmost\nBiopsy\nChintz\nDirty\n");
    Write("order_right.txt", "Fancy\nHello\nEmpty\nZebra\n");
    const RunResult order = Run({"--discover", "--left", "order.txt", "--right", "order_right.txt"});
    EXPECT_TRUE(
        order.out.starts_with("Named sets and properties every left phrase holds, fewest solutions first:\n"
                              "  in alphabetical order: 1 solution\n"
                              "    Empty\n\n"))
        << order.out;
    const RunResult orderJson = Run({"--discover", "--left", "order.txt", "--right", "order_right.txt", "--json"});
    EXPECT_TRUE(orderJson.out.ends_with("\n{\"property\":\"in alphabetical order\",\"solutions\":[\"Empty\"]}\n"))
        << orderJson.out;

    // Rule 4 alone: only its objects, in table order.
    Write("half.txt", "Banana\nTomato\nPotato\n");
    Write("half_right.txt", "Apple\nPapaya\nCherry\n");
    const RunResult half = Run({"--discover", "--left", "half.txt", "--right", "half_right.txt", "--rule", "4",
                                "--property", "the same letter sum", "--json"});
    EXPECT_EQ(
        half.out,
        "{\"rule\":4,\"named\":\"vowels\",\"letter_set\":\"AEIOU\",\"solutions\":[\"Papaya\"]}\n"
        "{\"rule\":4,\"named\":\"vowels and Y\",\"letter_set\":\"AEIOUY\",\"solutions\":[]}\n"
        "{\"rule\":4,\"named\":\"consonants\",\"letter_set\":\"BCDFGHJKLMNPQRSTVWXYZ\",\"solutions\":[\"Papaya\"]}\n"
        "{\"rule\":4,\"named\":\"consonants without Y\",\"letter_set\":\"BCDFGHJKLMNPQRSTVWXZ\","
        "\"solutions\":[]}\n");
    EXPECT_EQ(half.exitCode, 0);
}

// The letter sum alone, with the number both left phrases share; rule 3
// with the sets that hold a letter of "ab" and of "c" both.
TEST_F(Discover, TheLetterSumAndRuleThree)
{
    Write("sum.txt", "ab\nc\n");
    Write("sum_right.txt", "ba\nd\nxyz\n");
    const RunResult sum = Run({"--discover", "--left", "sum.txt", "--right", "sum_right.txt", "--property",
                               "the same letter sum", "--rule", "4"});
    EXPECT_EQ(sum.out,
              "Named sets and properties every left phrase holds, fewest solutions first:\n"
              "  the same letter sum, 3: 1 solution\n"
              "    ba\n");
    EXPECT_EQ(sum.exitCode, 0);
    const RunResult json =
        Run({"--discover", "--left", "sum.txt", "--property", "the same letter sum", "--rule", "3", "--json"});
    EXPECT_NE(json.out.find("{\"rule\":3,\"named\":\"keyboard bottom row\",\"letter_set\":\"BCMNVXZ\","
                            "\"total\":1}\n"),
              std::string::npos)
        << json.out;
    EXPECT_TRUE(json.out.ends_with("}\n{\"property\":\"the same letter sum\",\"total\":3}\n")) << json.out;
    EXPECT_EQ(json.exitCode, 0);
}

struct RefusedCase {
    const char* name;
    std::vector<std::string> more;
    std::string message;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

const RefusedCase kRefused[] = {
    {"letter_set", {"--set", "aeiou"}, "--discover finds the letter sets itself: give no --set or --sets"},
    {"letter_sets_file", {"--sets", "left.txt"}, "--discover finds the letter sets itself: give no --set or --sets"},
    {"solutions",
     {"--solutions"},
     "--solutions cannot be used with --discover: each set's solutions are part of its output"},
    {"no_such_property",
     {"--property", "palindromes"},
     "--property 'palindromes': no such property (--property list names them)"},
    {"missing_right_file", {"--right", "nope.txt"}, "--right nope.txt: no such file"},
};

class DiscoverRefuses : public Discover, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(DiscoverRefuses, WhatItCannotDo)
{
    const RefusedCase& c = GetParam();
    std::vector<std::string> args = {"--discover", "--left", "left.txt"};
    args.insert(args.end(), c.more.begin(), c.more.end());
    const RunResult run = Run(args);
    EXPECT_EQ(run.err, "vowlix-search: " + c.message + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.exitCode, 2);
}

INSTANTIATE_TEST_SUITE_P(SearchCli, DiscoverRefuses, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vowlix::search_test
