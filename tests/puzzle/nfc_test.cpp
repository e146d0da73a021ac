// Canonical equivalence: the NFC form of texts, and the shared table of
// equivalent spellings through ApplyRule and the search.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "puzzle/nfc.h"
#include "puzzle/nfc_cache.h"
#include "puzzle/nfc_inert.h"
#include "puzzle/rules.h"
#include "puzzle/search.h"
#include "tests/puzzle/escaped.h"
#include "tests/support/nfc_cases.h"

namespace vowlix {
namespace {

struct Normalising {
    std::string text;
    std::string nfc;
};

void PrintTo(const Normalising& n, std::ostream* os) { *os << '"' << Escaped(n.text) << '"'; }

class NfcForm : public testing::TestWithParam<Normalising> {};

TEST_P(NfcForm, IsWhatTheSystemNormaliserGives)
{
    const Normalising& n = GetParam();
    EXPECT_EQ(Escaped(Nfc(n.text)), Escaped(n.nfc));
}

INSTANTIATE_TEST_SUITE_P(Texts, NfcForm,
                         testing::Values(Normalising{"", ""}, Normalising{"plain ascii", "plain ascii"},
                                         Normalising{"caf\xC3\xA9", "caf\xC3\xA9"},
                                         Normalising{"cafe\xCC\x81", "caf\xC3\xA9"},
                                         Normalising{"CAFE\xCC\x81", "CAF\xC3\x89"},
                                         Normalising{"e\xCC\xA3\xCC\x82", "\xE1\xBB\x87"},
                                         Normalising{"\xE2\x84\xAB", "\xC3\x85"},
                                         // A mark after a blank has nothing to join.
                                         Normalising{"e \xCC\x81", "e \xCC\x81"},
                                         // A leading mark stays.
                                         Normalising{"\xCC\x81"
                                                     "e",
                                                     "\xCC\x81"
                                                     "e"},
                                         // Bytes that are not UTF-8 stay where they stand, and split the text
                                         // into runs that are normalised each on its own: a mark never joins a
                                         // letter across such a byte.
                                         Normalising{"e\xFF\xCC\x81", "e\xFF\xCC\x81"},
                                         Normalising{"e\xCC\x81\xFF"
                                                     "a\xCC\x8A",
                                                     "\xC3\xA9\xFF\xC3\xA5"},
                                         Normalising{"\xCC", "\xCC"}, Normalising{"e\xCC", "e\xCC"},
                                         Normalising{"\xED\xA0\x80"
                                                     "e\xCC\x81",
                                                     "\xED\xA0\x80\xC3\xA9"},
                                         Normalising{std::string("\0e\xCC\x81\0", 5), std::string("\0\xC3\xA9\0", 4)}));

// A word at a time, each word kept once: the same as the whole text at once.
TEST_P(NfcForm, IsTheSameAWordAtATime)
{
    const Normalising& n = GetParam();
    NfcCache cache;
    for (int pass = 0; pass < 2; ++pass) {
        std::string out = n.text;
        cache.ToNfc(n.text, out);
        EXPECT_EQ(Escaped(out), Escaped(n.nfc)) << "pass " << pass;
    }
}

TEST(NfcCacheWords, SplitOnlyAtBlanks)
{
    NfcCache cache;
    std::string out;
    ASSERT_TRUE(
        cache.ToNfc("  e\xCC\x81 e\xCC\x81\xFF  \xCC\x81"
                    "e ",
                    out));
    EXPECT_EQ(Escaped(out),
              Escaped("  \xC3\xA9 \xC3\xA9\xFF  \xCC\x81"
                      "e "));
    EXPECT_FALSE(cache.ToNfc("caf\xC3\xA9 plain", out));
}

TEST(NfcQuickCheck, LeavesTextBelowU0300Alone)
{
    std::string out = "untouched";
    EXPECT_FALSE(ToNfc("caf\xC3\xA9 \xC5\x93 \xCB\xBF \x80\xC3", out));
    EXPECT_EQ(out, "untouched");
    EXPECT_TRUE(MayNeedNfc("\xCC\x80"));
    EXPECT_TRUE(MayNeedNfc("\xE2\x82\xAC"));
    EXPECT_FALSE(MayNeedNfc("\xCB\xBF\xBF"));
}

// The block pass reads text of these characters without the normaliser:
// each of the table's characters after every two-byte character NFC leaves
// alone and after the letters, in one text, is left as it stands. The
// table's gaps hold the characters NFC changes or joins.
TEST(NfcInertTable, AgreesWithTheSystemNormaliser)
{
    const auto append = [](std::string& text, std::uint32_t c) {
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    };
    std::vector<std::uint32_t> inert;
    for (std::uint32_t c = 0x80; c < 0x800; ++c) {
        if (IsNfcInert(c)) inert.push_back(c);
    }
    std::vector<std::uint32_t> before = inert;
    for (std::uint32_t c = 'A'; c <= 'z'; ++c) before.push_back(c);
    std::string text;
    for (const std::uint32_t first : before) {
        for (const std::uint32_t c : inert) {
            if (c < 0x300) continue;
            append(text, first);
            append(text, c);
        }
    }
    std::string out;
    EXPECT_FALSE(ToNfc(text, out));
    for (const std::uint32_t c : {0x300u, 0x301u, 0x340u, 0x374u, 0x387u, 0x653u, 0x800u}) EXPECT_FALSE(IsNfcInert(c));
    for (const std::uint32_t c : {0x2FFu, 0x3B1u, 0x434u, 0x5D0u, 0x627u}) EXPECT_TRUE(IsNfcInert(c));
}

using nfc_cases::NfcCase;

class EquivalentSpellings : public testing::TestWithParam<NfcCase> {};

TEST_P(EquivalentSpellings, GiveTheSameRecord)
{
    const NfcCase& c = GetParam();
    for (const char* phrase : {c.first, c.second}) {
        TResultRec record;
        ApplyRule(1, c.letterSet, phrase, record, nullptr);
        EXPECT_EQ(record.Counts.size(), c.setLength + 1) << Escaped(phrase);
        ASSERT_FALSE(record.Counts.empty());
        EXPECT_EQ(record.Counts[0], c.total) << Escaped(phrase);
        ApplyRule(2, c.letterSet, phrase, record, nullptr);
        EXPECT_EQ(record.Passed, c.alternates) << Escaped(phrase);
    }
}

class Lines : public Report {
public:
    void Clear() override { lines.clear(); }
    void Append(const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};

// One spelling on the left, the other on the right: the search finds the
// right one, and shows both exactly as spelt.
TEST_P(EquivalentSpellings, FindEachOtherInASearch)
{
    const NfcCase& c = GetParam();
    Lines report;
    std::vector<std::string> notices;
    ReportSink sink(report, [&](const std::string& text) { notices.push_back(text); });
    RunSearch({{true, true}, {c.letterSet}, {c.first}, {c.second}}, sink);
    const std::string solution1 =
        std::string("Solution!!\rRule 1 with letter set 1, word ") + c.second + " passes tests)";
    const std::string solution2 =
        std::string("Solution!!\rRule 2 with letter set 1, word ") + c.second + " passes tests)";
    std::vector<std::string> expected{
        "Rule 1 with letter set 1, passes all left column phrases, now check possible solution words", solution1};
    if (c.alternates) {
        expected.push_back(
            "Rule 2 with letter set 1, passes all left column phrases, now check possible solution words");
        expected.push_back(solution2);
        EXPECT_EQ(notices, (std::vector<std::string>{solution1, solution2}));
    } else {
        expected.push_back(std::string("True/False rule 2, letter set 1, failed at word 1 (") + c.first + ")");
        EXPECT_EQ(notices, std::vector<std::string>{solution1});
    }
    EXPECT_EQ(report.lines, expected);
}

INSTANTIATE_TEST_SUITE_P(Table, EquivalentSpellings, testing::ValuesIn(nfc_cases::kCases),
                         [](const testing::TestParamInfo<NfcCase>& info) { return std::string(info.param.name); });

// The rules called directly compare exactly as given: no NFC of their own.
TEST(RulesCalledDirectly, DoNotNormalise)
{
    TResultRec record;
    CountLetters("e\xCC\x81", "\xC3\xA9", record);
    EXPECT_EQ(record.Counts, (IntegerArray{0, 0}));
    CountLetters("\xC3\xA9", "e\xCC\x81", record);
    EXPECT_EQ(record.Counts, (IntegerArray{0, 0, 0}));
    CheckAlternation("ae\xCC\x81", "a", record);
    EXPECT_FALSE(record.Passed);
}

// A mark cut off from its letter by a blank or a byte that is not UTF-8 is
// a character of its own.
TEST(NormalisedPhrase, KeepsMarksThatJoinNothing)
{
    TResultRec record;
    ApplyRule(1, "\xC3\xA9", "e \xCC\x81", record, nullptr);
    EXPECT_EQ(record.Counts, (IntegerArray{0, 0}));
    ApplyRule(2, "e", "e \xCC\x81", record, nullptr);
    EXPECT_TRUE(record.Passed);  // E, then the mark: set, non-set
    ApplyRule(1, "\xC3\xA9\xFF", "e\xFF\xCC\x81", record, nullptr);
    EXPECT_EQ(record.Counts, (IntegerArray{1, 0, 1}));
}

}  // namespace
}  // namespace vowlix

namespace vowlix::nfc_cases {
void PrintTo(const NfcCase& c, std::ostream* os) { *os << c.name; }
}  // namespace vowlix::nfc_cases
