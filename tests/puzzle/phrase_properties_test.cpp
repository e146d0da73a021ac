// Phrase properties and rules 3 and 4: a table of phrases with what each
// holds, the boundary cases of each property, and the rules against a plain
// count.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <utility>

#include "puzzle/element_symbols.h"
#include "puzzle/member_rules.h"
#include "puzzle/phrase_properties.h"
#include "tests/puzzle/escaped.h"

namespace vowlix {
namespace {

// Checks the phrase property table, the evaluation of phrases against it, and the set rules that
// count members. A PhraseReader turns text into upper-cased characters without blanks, plus word
// ends and distinct-character data. EvaluateProperties and the MemberSet functions then work on
// that result, not on the raw text. Expected values come from hand-written tables or, for the set
// rules, also from a deliberately simple second count. Most tests with several phrases reuse one
// reader, so state left over from an earlier phrase would show up as a wrong result.
TEST(PhrasePropertyTable, NamesInTheirOrder)
{
    const std::pair<const char*, const char*> names[] = {
        {"in alphabetical order", "alphabetical"},
        {"in reverse alphabetical order", "reverse-alphabetical"},
        {"no character twice", "isogram"},
        {"every character equally often, at least twice", "multi-isogram"},
        {"a doubled character", "doubled"},
        {"reads the same backwards", "palindrome"},
        {"the same first and last character", "same-ends"},
        {"every word begins with the same character", "alliterative"},
        {"all words of one length", "same-word-length"},
        {"three letters in alphabet order", "alphabet-run"},
        {"spelled with element symbols", "elements"},
        {"the same letter sum", "letter-sum"},
    };
    // This has to be an ASSERT, since the loop indexes names by the size of the other table and a
    // shorter names array would be read past its end.
    ASSERT_EQ(std::size(names), kPhraseProperties.size());
    for (std::size_t i = 0; i < kPhraseProperties.size(); ++i) {
        EXPECT_EQ(kPhraseProperties[i].name, names[i].first);
        EXPECT_EQ(kPhraseProperties[i].shortName, names[i].second);
        // The long and the short name must both lead back to the entry's own position, because
        // that index is how callers refer to a property.
        EXPECT_EQ(FindPhraseProperty(names[i].first), i);
        EXPECT_EQ(FindPhraseProperty(names[i].second), i);
        // Only the last entry yields a number to compare; the ones before it are yes-or-no
        // properties.
        EXPECT_EQ(kPhraseProperties[i].kind,
                  i + 1 == kPhraseProperties.size() ? PropertyKind::Sum : PropertyKind::Holds);
    }
    // Lookup is exact about case: neither the long nor the short form is found with a capital
    // first letter.
    EXPECT_EQ(FindPhraseProperty("In alphabetical order"), std::nullopt);
    EXPECT_EQ(FindPhraseProperty("Palindrome"), std::nullopt);
    EXPECT_EQ(FindPhraseProperty(""), std::nullopt);
}

TEST(ElementSymbols, TheWholeTable)
{
    const auto symbols = ElementSymbols();
    const auto text = [](const std::vector<Char>& chars) { return std::string(chars.begin(), chars.end()); };
    ASSERT_EQ(symbols.size(), 118u);
    EXPECT_EQ(text(symbols.front()), "H");
    EXPECT_EQ(text(symbols[1]), "HE");
    // Symbols stand in atomic-number order from index 0, so iron, number 26, is at 25 and gold,
    // number 79, at 78.
    EXPECT_EQ(text(symbols[25]), "FE");
    EXPECT_EQ(text(symbols[78]), "AU");
    EXPECT_EQ(text(symbols.back()), "OG");
    // Every symbol spells itself.
    for (const std::vector<Char>& symbol : symbols) EXPECT_TRUE(SpelledWithElementSymbols(symbol)) << text(symbol);
    // A set drops repeats, so a full count of 118 afterwards proves that no symbol is listed
    // twice.
    std::set<std::string> distinct;
    for (const std::vector<Char>& symbol : symbols) distinct.insert(text(symbol));
    EXPECT_EQ(distinct.size(), 118u);
}

struct Holding {
    std::string phrase;
    // Properties 1 to 11 in table order, '1' where the phrase holds it.
    std::string held;
    // A counts 1 up to Z 26, whatever the case, and other characters add nothing: "deft" gives 4 +
    // 5 + 6 + 20 = 35.
    std::int64_t letterSum;
};

// GoogleTest finds this by argument type and uses it to show the parameter; the phrase goes
// through Escaped because some rows hold bytes that are not valid UTF-8.
void PrintTo(const Holding& h, std::ostream* os) { *os << '"' << Escaped(h.phrase) << '"'; }

class PhraseHolds : public testing::TestWithParam<Holding> {};

TEST_P(PhraseHolds, EachPropertyAsListed)
{
    const Holding& h = GetParam();
    PhraseReader reader;
    const PhraseChars& chars = reader.Read(h.phrase);
    const PropertyValues values = EvaluateProperties(chars);
    std::string held;
    // The loop stops before the last value, the letter sum. A value other than 0 or 1 becomes '?',
    // which matches no listed digit and so fails the comparison.
    for (std::size_t i = 0; i + 1 < values.size(); ++i) held += values[i] == 1 ? '1' : values[i] == 0 ? '0' : '?';
    EXPECT_EQ(held, h.held);
    EXPECT_EQ(values.back(), h.letterSum);
}

//                                         properties 12345678901
INSTANTIATE_TEST_SUITE_P(
    Boundaries, PhraseHolds,
    testing::Values(
        // Empty, and blanks only: properties 1, 2 and 3, with a sum of 0.
        Holding{"", "11100000000", 0}, Holding{"   ", "11100000000", 0},
        // One character reads the same backwards but has no last character
        // besides its first; "a" is no element, "h" is.
        Holding{"a", "11100100000", 1}, Holding{"h", "11100100001", 8}, Holding{" h ", "11100100001", 8},
        // Two-letter symbols.
        Holding{"He Og", "00100000101", 35}, Holding{"Og", "01100000001", 22}, Holding{"Ts", "01100000001", 39},
        Holding{"Bacon", "00100000001", 35}, Holding{"Bob Barker", "00001001001", 74},
        // Composed and decomposed accents are one character, not an A-Z letter:
        // no element, a letter sum of 0, after N in code-point order.
        Holding{"Ne", "01100000001", 19}, Holding{"N\xC3\xA9", "10100000000", 14},
        Holding{"Ne\xCC\x81", "10100000000", 14}, Holding{"Caf\xC3\xA9", "00100000000", 10},
        Holding{"Cafe\xCC\x81", "00100000000", 10}, Holding{"e\xCC\x81\xC3\xA9", "11011110000", 0},
        // Beyond A-Z: digits, a tab (no blank: one word), Greek, bytes that are
        // not UTF-8 (after every code point), and "[" right after "Z".
        Holding{"a1b2", "00100000000", 3}, Holding{"a\tb", "00100000000", 3},
        Holding{"\xCE\xB1\xCE\xB2", "10100000000", 0}, Holding{"\xFF\xFF", "11011110000", 0},
        Holding{"a\xFF", "10100000000", 1}, Holding{"yz[", "10100000000", 51}, Holding{"xyz", "10100000010", 75}));

// Properties 8 and 9 compare words and need at least two, so "abc" has 0 for both while "sassy
// snake" has 1 for both. Order and doubling ignore word breaks: "spoon feed" runs backwards
// through the alphabet as a whole. "Defend" holds property 10 through D, E, F, and property 7
// through its two outer Ds.
INSTANTIATE_TEST_SUITE_P(Examples, PhraseHolds,
                         testing::Values(Holding{"abc", "10100000010", 6}, Holding{"deft", "10100000010", 35},
                                         Holding{"Zyx", "01100000000", 75}, Holding{"spoon feed", "01001000000", 99},
                                         Holding{"Defend", "00000010010", 38}, Holding{"Anna", "00011110000", 30},
                                         Holding{"abab", "00010000000", 6}, Holding{"aabbc", "10001000000", 9},
                                         // Words: empty ones between blanks do not count.
                                         Holding{"  to  do  ", "00000000100", 54},
                                         Holding{"sassy snake", "00001001100", 133},
                                         Holding{"Never odd or even", "00001110000", 166}));

// Rules 3 and 4 counted plainly: upper-case, drop blanks, then count the
// different members and all members.
struct Tally {
    std::size_t distinct = 0;
    std::size_t members = 0;
};

// Works byte by byte, so it is right only for ASCII sets and phrases; accented cases have their
// own test with fixed results.
Tally PlainTally(const std::string& set, const std::string& phrase)
{
    std::string upperSet;
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF, and char may be signed.
    for (const char c : set) upperSet += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    Tally tally;
    std::set<char> seen;
    for (const char c : phrase) {
        const char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // A blank is skipped even when the set lists it. The set "a e" in "a bee" therefore gives
        // three members, two of them different.
        if (u == ' ' || upperSet.find(u) == std::string::npos) continue;
        ++tally.members;
        // insert reports true only for the first sighting, so "Banana" with the vowels gives three
        // members but one distinct.
        if (seen.insert(u).second) ++tally.distinct;
    }
    return tally;
}

TEST(MemberRules, AgainstAPlainCount)
{
    // The sets cover mixed case, a blank, a repeated letter and non-letters, since none of these
    // may change how often a phrase character is counted.
    const std::string sets[] = {"aeiou", "AEIOUY", "", " ", "a e", "aeiia", "0-'", "bcdfghjklmnpqrstvwxz", "n"};
    const std::string phrases[] = {"Facetious",          "Banana",      "",    "   ", "a bee",
                                   "rock-n-roll's 1980", "Demi Lovato", "tat", "xyz", "Anna Karenina"};
    PhraseReader reader;
    for (const std::string& set : sets) {
        const MemberSet prepared(set);
        for (const std::string& phrase : phrases) {
            const PhraseChars& chars = reader.Read(phrase);
            const Tally plain = PlainTally(set, phrase);
            std::size_t characters = 0;
            // One byte is one character here because the phrases are all ASCII.
            for (const char c : phrase) characters += c != ' ';
            EXPECT_EQ(DistinctMembers(prepared, chars), plain.distinct) << '"' << set << "\" in \"" << phrase << '"';
            EXPECT_EQ(MemberCount(prepared, chars), plain.members) << '"' << set << "\" in \"" << phrase << '"';
            // Balance means that members make up exactly half of the characters: "Banana" has 3 of
            // 6. A phrase of odd length can never balance, while one of blanks only does, as 0
            // equals 0.
            EXPECT_EQ(BalancesMembers(prepared, chars), 2 * plain.members == characters)
                << '"' << set << "\" in \"" << phrase << '"';
        }
    }
}

TEST(MemberRules, WorkedExamplesAndAccents)
{
    struct Case {
        std::string set, phrase;
        std::size_t distinct;
        bool balances;
    };
    // Balance counts characters, not bytes. In the fifth row the phrase reads as C, A, F, é, T, é,
    // so é and T supply 3 of 6 and it balances; the fourth has 7 characters and cannot.
    const Case cases[] = {
        {"AEIOU", "Facetious", 5, false},
        {"AEIOU", "Banana", 1, true},
        {"aeiou", "", 0, true},
        // A set typed decomposed holds the composed letter, and the other way.
        {"e\xCC\x81", "caf\xC3\xA9 \xC3\xA9t\xC3\xA9", 1, false},
        {"\xC3\xA9t", "cafe\xCC\x81 te\xCC\x81", 2, true},
        // An upper-case accented letter is not the lower-case one.
        {"\xC3\xA9", "\xC3\x89t\xC3\x89", 0, false},
        {"\xFF", "a\xFF", 1, true},
    };
    PhraseReader reader;
    for (const Case& c : cases) {
        const PhraseChars& chars = reader.Read(c.phrase);
        const MemberSet set(c.set);
        EXPECT_EQ(DistinctMembers(set, chars), c.distinct) << Escaped(c.set) << " in " << Escaped(c.phrase);
        EXPECT_EQ(BalancesMembers(set, chars), c.balances) << Escaped(c.set) << " in " << Escaped(c.phrase);
    }
}

// The distinct characters with their counts, ASCII ones counted here.
std::set<std::pair<Char, std::size_t>> Distinct(const PhraseChars& chars)
{
    // Non-ASCII characters arrive in others with their counts, but ASCII ones leave only a bit in
    // asciiSeen, so their counts must be taken from the character list.
    std::set<std::pair<Char, std::size_t>> distinct(chars.others.begin(), chars.others.end());
    for (Char c = 0; c < 0x80; ++c) {
        if (HasAsciiBit(chars.asciiSeen, c)) {
            distinct.emplace(c, static_cast<std::size_t>(std::count(chars.chars.begin(), chars.chars.end(), c)));
        }
    }
    // Ties the reader's own total to the set rebuilt here, on every phrase that passes through
    // this helper.
    EXPECT_EQ(distinct.size(), chars.DistinctCount());
    return distinct;
}

std::vector<std::size_t> Ends(const PhraseChars& chars) { return {chars.wordEnds.begin(), chars.wordEnds.end()}; }

TEST(PhraseReader, WordsAndDistinctCharacters)
{
    PhraseReader reader;
    const PhraseChars& chars = reader.Read(" ab  c\xC3\xA9 \xCE\xB1\xCE\xB1\xFF a ");
    EXPECT_EQ(std::vector<Char>(chars.chars.begin(), chars.chars.end()),
              (std::vector<Char>{'A', 'B', 'C', 0xE9, 0x3B1, 0x3B1, kInvalidByte + 0xFF, 'A'}));
    // Each entry is the index just past a word's last character, counted without blanks: AB ends
    // at 2, Cé at 4, the two alphas and the stray byte at 7, A at 8.
    EXPECT_EQ(Ends(chars), (std::vector<std::size_t>{2, 4, 7, 8}));
    EXPECT_EQ(Distinct(chars),
              (std::set<std::pair<Char, std::size_t>>{
                  {'A', 2}, {'B', 1}, {'C', 1}, {0xE9, 1}, {0x3B1, 2}, {kInvalidByte + 0xFF, 1}}));
    // The next phrase starts afresh, the ASCII way and the decoding way.
    EXPECT_EQ(Distinct(reader.Read("bb")), (std::set<std::pair<Char, std::size_t>>{{'B', 2}}));
    // The same two characters are kept for both phrases; only the word ends tell "b b" from "bb".
    EXPECT_EQ(Ends(reader.Read(" b b ")), (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(Ends(reader.Read("bb")), (std::vector<std::size_t>{2}));
    // The literal is split because b is a hex digit and would otherwise be taken into the \xA9
    // escape.
    EXPECT_EQ(Distinct(reader.Read("\xC3\xA9"
                                   "b")),
              (std::set<std::pair<Char, std::size_t>>{{'B', 1}, {0xE9, 1}}));
    EXPECT_TRUE(reader.Read("   ").wordEnds.empty());
    EXPECT_EQ(reader.Read("   ").DistinctCount(), 0u);
}

}  // namespace
}  // namespace vowlix
