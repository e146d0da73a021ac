// Rule 1's fitting subsets: counted and the smallest listed, against every
// subset tried with ApplyRule, and the count of a large alphabet against
// its sum of binomials.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "puzzle/char_text.h"
#include "puzzle/count_subsets.h"
#include "puzzle/rules.h"
#include "tests/puzzle/escaped.h"

namespace vowlix {
namespace {

// Every non-empty subset of the alphabet as a letter set, with rule 1's
// total from ApplyRule; the fitting ones by size, then characters.
std::vector<FittingSet> EveryFittingSet(const LeftColumn& left)
{
    std::vector<FittingSet> fitting;
    const std::size_t n = left.alphabet.size();
    for (std::size_t mask = 1; mask < (std::size_t{1} << n); ++mask) {
        FittingSet set;
        for (std::size_t i = 0; i < n; ++i) {
            if (mask >> i & 1) set.chars.push_back(left.alphabet[i]);
        }
        const std::string text = CharsText(set.chars);
        TResultRec record;
        bool same = true;
        for (std::size_t p = 0; p < left.phrases.size(); ++p) {
            ApplyRule(1, text, left.phrases[p], record, nullptr);
            if (p == 0) set.total = record.Counts[0];
            same = same && record.Counts[0] == set.total;
        }
        if (same) fitting.push_back(std::move(set));
    }
    std::sort(fitting.begin(), fitting.end(), [](const FittingSet& a, const FittingSet& b) {
        return a.chars.size() != b.chars.size() ? a.chars.size() < b.chars.size() : a.chars < b.chars;
    });
    return fitting;
}

void ExpectAsEnumerated(const std::string& box)
{
    SCOPED_TRACE(Escaped(box));
    const LeftColumn left = ReadLeftColumn(box);
    const std::vector<FittingSet> every = EveryFittingSet(left);
    const EqualTotalSets found = FindEqualTotalSets(left);
    ASSERT_TRUE(found.count.has_value());
    EXPECT_EQ(*found.count, every.size());
    ASSERT_TRUE(found.smallest.has_value());
    const std::size_t shown = std::min<std::size_t>(every.size(), 10);
    ASSERT_EQ(found.smallest->size(), shown);
    for (std::size_t i = 0; i < shown; ++i) {
        EXPECT_EQ(CharsText((*found.smallest)[i].chars), CharsText(every[i].chars)) << i;
        EXPECT_EQ((*found.smallest)[i].total, every[i].total) << i;
    }
}

TEST(EqualTotalSets, MatchTheEnumerationOfEverySubset)
{
    for (const char* box : {"Nina Simone\nJude Law\nPele\nLady Gaga\nMike Tyson\nBela Lugosi", "abc", "ab\nba",
                            "aab\nabb", "dop\npod\nodd", "\n", "x\n\ny", "Caf\xC3\xA9\ncafe\xCC\x81\nface",
                            "\xCE\xB1\xCE\xB2\n\xCE\xB2\xCE\xB1\xFF\xFF"}) {
        ExpectAsEnumerated(box);
    }
}

TEST(EqualTotalSets, MatchTheEnumerationOnRandomColumns)
{
    std::mt19937 random(16);
    for (int round = 0; round < 40; ++round) {
        const int letters = 3 + round % 10;
        const int phrases = 1 + round % 4;
        std::string box;
        for (int p = 0; p < phrases; ++p) {
            const int length = static_cast<int>(random() % 9);
            for (int i = 0; i < length; ++i) box += static_cast<char>('a' + random() % letters);
            box += '\n';
        }
        ExpectAsEnumerated(box);
    }
}

// Sixteen characters once in the first phrase, sixteen others once in the
// second, and four in both: a set fits when it takes as many of the first
// sixteen as of the second, and any of the four. 36 characters in all.
TEST(EqualTotalSets, CountsThirtySixCharactersExactly)
{
    const std::string first = "ABCDEFGHIJKLMNOP";
    const std::string second = "QRSTUVWXYZ012345";
    const std::string shared = "6789";
    const LeftColumn left = ReadLeftColumn(first + shared + "\n" + shared + second);
    ASSERT_EQ(left.alphabet.size(), 36u);
    const EqualTotalSets found = FindEqualTotalSets(left);
    // The sum over j of C(16, j)^2 is C(32, 16).
    ASSERT_TRUE(found.count.has_value());
    EXPECT_EQ(*found.count, 601080390ull * 16 - 1);
    ASSERT_TRUE(found.smallest.has_value());
    ASSERT_EQ(found.smallest->size(), 10u);
    EXPECT_EQ(CharsText(found.smallest->front().chars), "6");
    EXPECT_EQ(CharsText(found.smallest->back().chars), "0F");  // digits come before letters
}

TEST(EqualTotalSets, LeavesTheCountOutBeyondTheLimit)
{
    // 45 characters each once in one phrase and twice in another: every
    // character differs, so nothing is alike and nothing fits alone.
    std::string once;
    for (Char c = 0x3B1; c < 0x3B1 + 45; ++c) AppendCharText(c, once);
    const LeftColumn left = ReadLeftColumn(once + "\n" + once + once);
    const EqualTotalSets found = FindEqualTotalSets(left);
    EXPECT_FALSE(found.count.has_value());
    // No non-empty set fits, and the walk cannot try all 2^45: left out.
    EXPECT_FALSE(found.smallest.has_value());
}

}  // namespace
}  // namespace vowlix
