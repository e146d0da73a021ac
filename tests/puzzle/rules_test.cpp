// Rule evaluation: worked examples, edge cases, record reuse, bad rule numbers.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "puzzle/rules.h"
#include "tests/puzzle/escaped.h"

namespace vowlix {
namespace {

const ShowMessage kNoMessage = [](const std::string& text) { ADD_FAILURE() << "message: " << text; };

struct Example {
    int rule;
    std::string letterSet;
    std::string phrase;
    bool passed;          // read for rule 2 only
    IntegerArray counts;  // read for rule 1 only
};

void PrintTo(const Example& e, std::ostream* os)
{
    *os << "rule " << e.rule << ", set \"" << Escaped(e.letterSet) << "\", phrase \"" << Escaped(e.phrase) << '"';
}

class RuleExample : public testing::TestWithParam<Example> {};

TEST_P(RuleExample, FillsTheRecord)
{
    const Example& e = GetParam();
    TResultRec record;
    ApplyRule(e.rule, e.letterSet, e.phrase, record, kNoMessage);
    if (e.rule == 1) {
        EXPECT_EQ(record.ResultType, kCountResult);
        EXPECT_EQ(record.Counts, e.counts);
    } else {
        EXPECT_EQ(record.ResultType, kTrueFalseResult);
        EXPECT_EQ(record.Passed, e.passed);
    }
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, RuleExample,
    testing::Values(Example{1, "aeiou", "zub atoke", false, {4, 1, 1, 0, 1, 1}},
                    Example{1, "aeioua", "aa", false, {2, 2, 0, 0, 0, 0, 0}}, Example{2, "aeiou", "ta ke mo", true, {}},
                    Example{2, "aeiou", "ob bu", false, {}}, Example{2, "aeiou", "riip", false, {}},
                    Example{2, "aeiouy", "ky by", true, {}}, Example{2, "aeiou", "ky by", false, {}}));

INSTANTIATE_TEST_SUITE_P(EmptyAndShortTexts, RuleExample,
                         testing::Values(Example{1, "aeiou", "", false, {0, 0, 0, 0, 0, 0}},
                                         Example{1, "aeiou", "    ", false, {0, 0, 0, 0, 0, 0}},
                                         Example{2, "aeiou", "", true, {}}, Example{2, "aeiou", "   ", true, {}},
                                         Example{2, "aeiou", "x", true, {}}, Example{2, "aeiou", " a ", true, {}},
                                         // An empty set: one element, and every character is a non-set one.
                                         Example{1, "", "banana", false, {0}}, Example{1, "", "", false, {0}},
                                         Example{2, "", "ab", false, {}}, Example{2, "", "a", true, {}},
                                         Example{2, "", "", true, {}}));

INSTANTIATE_TEST_SUITE_P(SetContents, RuleExample,
                         testing::Values(
                             // A repeat counts at its first position only; the total is unchanged.
                             Example{1, "aeiia", "pi pa", false, {2, 1, 0, 1, 0, 0}},
                             // A blank in the set takes a position whose element stays 0.
                             Example{1, "a e", "a bee", false, {3, 1, 0, 2}}, Example{1, " ", "a b", false, {0, 0}},
                             // Digits, hyphens and apostrophes are members only when listed.
                             Example{1, "aeiou", "rock-n-roll's 1980", false, {2, 0, 0, 0, 2, 0}},
                             Example{1, "0-'", "rock-n-roll's 1980", false, {4, 1, 2, 1}},
                             Example{2, "-", "a-b-c", true, {}}, Example{2, "aeiou", "a-b", false, {}}));

INSTANTIATE_TEST_SUITE_P(
    Characters, RuleExample,
    testing::Values(
        // A tab stays and is a non-set character.
        Example{2, "aeiou", "a\te", true, {}}, Example{1, "aeiou", "a\te", false, {2, 1, 1, 0, 0, 0}},
        Example{2, "aeiou", "a\t\te", false, {}},
        // An accented letter is one character that matches only itself: the
        // lower-case form in the set does not match the upper-case one.
        Example{1, "\xC3\xA9", "caf\xC3\xA9", false, {1, 1}}, Example{1, "\xC3\xA9", "CAF\xC3\x89", false, {0, 0}},
        Example{1,
                "a\xC3\xA9"
                "e",
                "\xC3\xA9t\xC3\xA9",
                false,
                {2, 0, 2, 0}},
        Example{2, "aeiou\xC3\xA9", "k\xC3\xA9k\xC3\xA9", true, {}},
        Example{1, "\xE2\x82\xAC\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80\xE2\x82\xAC\xF0\x9F\x98\x80", false, {3, 1, 2}},
        // With an ASCII set, a character of several bytes is one non-set
        // character.
        Example{1, "aeiou", "caf\xC3\xA9 \xE2\x82\xAC", false, {1, 1, 0, 0, 0, 0}},
        Example{2,
                "aeiou",
                "a\xC3\xA9"
                "a\xF0\x9F\x98\x80o",
                true,
                {}},
        Example{2, "aeiou", "a\xC3\xA9\xC3\xA9", false, {}}, Example{2, "aeiou", "k\xC3\xA9", false, {}},
        // A byte that is not valid UTF-8 is a character of its own.
        Example{1,
                "\xFF",
                "a\xFF"
                "b\xFF",
                false,
                {2, 2}},
        Example{1, "\xC3", "\xC3\xA9", false, {0, 0}}, Example{1, "\xC3\xA9\xC3", "\xC3", false, {1, 0, 1}},
        Example{2, "a", "\xC0\xAF", false, {}}, Example{1, "\x80", "\xC0\x80", false, {1, 1}},
        // Characters are read before blanks go: a blank never joins two bytes
        // into one character.
        Example{1, "\xC3", "\xC3 \xA9", false, {1, 1}}, Example{1, "\xC3\xA9", "\xC3 \xA9", false, {0, 0}},
        Example{2, "\xC3", "\xC3 \xA9", true, {}},
        // NUL is a character like any other.
        Example{1, std::string("a\0", 2), std::string("\0a\0", 3), false, {3, 1, 2}}));

// Pairs of inputs that must give equal records under both rules.
struct SameRecord {
    const char* letterSet1;
    const char* phrase1;
    const char* letterSet2;
    const char* phrase2;
};

void PrintTo(const SameRecord& p, std::ostream* os)
{
    *os << '"' << p.letterSet1 << "\" \"" << p.phrase1 << "\" vs \"" << p.letterSet2 << "\" \"" << p.phrase2 << '"';
}

class SameRecordPair : public testing::TestWithParam<SameRecord> {};

TEST_P(SameRecordPair, UnderBothRules)
{
    const SameRecord& p = GetParam();
    for (int rule : {1, 2}) {
        TResultRec first;
        TResultRec second;
        ApplyRule(rule, p.letterSet1, p.phrase1, first, kNoMessage);
        ApplyRule(rule, p.letterSet2, p.phrase2, second, kNoMessage);
        EXPECT_EQ(first.ResultType, second.ResultType) << "rule " << rule;
        EXPECT_EQ(first.Passed, second.Passed) << "rule " << rule;
        EXPECT_EQ(first.Counts, second.Counts) << "rule " << rule;
    }
}

INSTANTIATE_TEST_SUITE_P(BlanksAndCase, SameRecordPair,
                         testing::Values(SameRecord{"aeiou", "ta ke mo", "aeiou", "takemo"},
                                         SameRecord{"aeiou", "  ta  ke mo ", "aeiou", "takemo"},
                                         SameRecord{"aeiou", "ZeKo", "aeiou", "zeko"},
                                         SameRecord{"AeIoU", "zub atoke", "aeiou", "zub atoke"},
                                         SameRecord{"aeiou", "ob bu", "AEIOU", "OBBU"}));

TEST(RuleRecord, KeepsWhatTheOtherRuleLeft)
{
    TResultRec record;
    record.ResultText = "left alone";

    ApplyRule(1, "aeiou", "zub atoke", record, kNoMessage);
    EXPECT_EQ(record.ResultType, kCountResult);
    EXPECT_EQ(record.Counts, (IntegerArray{4, 1, 1, 0, 1, 1}));
    EXPECT_FALSE(record.Passed);

    // Rule 2 with a shorter set keeps the counts that still fit.
    ApplyRule(2, "aei", "takeme", record, kNoMessage);
    EXPECT_EQ(record.ResultType, kTrueFalseResult);
    EXPECT_TRUE(record.Passed);
    EXPECT_EQ(record.Counts, (IntegerArray{4, 1, 1, 0}));

    // With a longer set the added elements are 0.
    ApplyRule(2, "aeiouy", "riip", record, kNoMessage);
    EXPECT_FALSE(record.Passed);
    EXPECT_EQ(record.Counts, (IntegerArray{4, 1, 1, 0, 0, 0, 0}));

    // Rule 1 after rule 2: fresh counts, Passed as rule 2 left it.
    ApplyRule(2, "aeiou", "takemo", record, kNoMessage);
    ApplyRule(1, "ae", "bee", record, kNoMessage);
    EXPECT_EQ(record.ResultType, kCountResult);
    EXPECT_TRUE(record.Passed);
    EXPECT_EQ(record.Counts, (IntegerArray{2, 0, 2}));

    EXPECT_EQ(record.ResultText, "left alone");
}

class InvalidRule : public testing::TestWithParam<std::int32_t> {};

TEST_P(InvalidRule, ShowsTheMessageAndLeavesTheRecord)
{
    const std::int32_t rule = GetParam();
    TResultRec record;
    record.ResultType = kCountResult;
    record.Passed = true;
    record.ResultText = "kept";
    record.Counts = {3, 1, 2};
    const TResultRec before = record;

    std::vector<std::string> messages;
    ApplyRule(rule, "aeiou", "zub atoke", record, [&](const std::string& text) { messages.push_back(text); });

    EXPECT_EQ(messages, std::vector<std::string>{"Invalid rule number" + std::to_string(rule)});
    EXPECT_EQ(record.ResultType, before.ResultType);
    EXPECT_EQ(record.Passed, before.Passed);
    EXPECT_EQ(record.ResultText, before.ResultText);
    EXPECT_EQ(record.Counts, before.Counts);
}

INSTANTIATE_TEST_SUITE_P(Numbers, InvalidRule, testing::Values(0, 3, -1, 7, INT32_MIN, INT32_MAX));

TEST(InvalidRuleMessageText, ShowsTheNumberRightAfterTheWords)
{
    EXPECT_EQ(InvalidRuleMessage(7), "Invalid rule number7");
    EXPECT_EQ(InvalidRuleMessage(-1), "Invalid rule number-1");
    EXPECT_EQ(InvalidRuleMessage(INT32_MIN), "Invalid rule number-2147483648");
}

TEST(ApplyRuleInputs, AreLeftAsTheCallerHadThem)
{
    const std::string letterSet = "Ae iou";
    const std::string phrase = " Zub atoke ";
    std::string setCopy = letterSet;
    std::string phraseCopy = phrase;
    TResultRec record;
    for (int rule : {1, 2}) ApplyRule(rule, setCopy, phraseCopy, record, kNoMessage);
    EXPECT_EQ(setCopy, letterSet);
    EXPECT_EQ(phraseCopy, phrase);
}

// The rules called directly read their texts exactly as given.
TEST(RulesCalledDirectly, CompareCharactersAsGiven)
{
    TResultRec record;
    CountLetters("aA a", "a", record);
    EXPECT_EQ(record.Counts, (IntegerArray{2, 2}));
    CountLetters("a b", " ", record);
    EXPECT_EQ(record.Counts, (IntegerArray{1, 1}));
    CheckAlternation("a b", "a", record);
    EXPECT_FALSE(record.Passed);  // the blank and the b are both non-set
    CheckAlternation("A", "a", record);
    EXPECT_TRUE(record.Passed);
    CheckAlternation("AB", "a", record);
    EXPECT_FALSE(record.Passed);
    CheckAlternation("a b", " ", record);
    EXPECT_TRUE(record.Passed);
}

// The prepared letter set must follow every change of set and of reading
// (normalised through ApplyRule, as given through the rules).
TEST(PreparedLetterSet, FollowsEachNewSet)
{
    TResultRec record;
    ApplyRule(1, "a", "Aa", record, kNoMessage);
    EXPECT_EQ(record.Counts, (IntegerArray{2, 2}));
    CountLetters("Aa", "a", record);
    EXPECT_EQ(record.Counts, (IntegerArray{1, 1}));
    ApplyRule(1, "a", "Aa", record, kNoMessage);
    EXPECT_EQ(record.Counts, (IntegerArray{2, 2}));
    ApplyRule(1, "ab", "Aab", record, kNoMessage);
    EXPECT_EQ(record.Counts, (IntegerArray{3, 2, 1}));
    ApplyRule(1, "b", "Aab", record, kNoMessage);
    EXPECT_EQ(record.Counts, (IntegerArray{1, 1}));
    ApplyRule(1, "", "Aab", record, kNoMessage);
    EXPECT_EQ(record.Counts, (IntegerArray{0}));
}

TEST(LargeInputs, AreReadWhole)
{
    std::string phrase(1 << 20, 'b');
    for (std::size_t i = 0; i < phrase.size(); i += 2) phrase[i] = 'a';
    TResultRec record;
    ApplyRule(2, "aeiou", phrase, record, kNoMessage);
    EXPECT_TRUE(record.Passed);
    ApplyRule(1, "aeiou", phrase, record, kNoMessage);
    EXPECT_EQ(record.Counts[0], 1 << 19);

    std::string letterSet(1 << 20, 'x');
    letterSet += 'a';
    ApplyRule(1, letterSet, "banana", record, kNoMessage);
    ASSERT_EQ(record.Counts.size(), letterSet.size() + 1);
    EXPECT_EQ(record.Counts[0], 3);
    EXPECT_EQ(record.Counts[letterSet.size()], 3);
}

}  // namespace
}  // namespace vowlix
