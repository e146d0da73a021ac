// The comparison, middle-letter, pattern, repetition and list-item families
// against plain definitions over one table of phrases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "puzzle/features/family_compare.h"
#include "puzzle/features/family_each_word.h"
#include "puzzle/features/family_letters.h"
#include "puzzle/features/family_lists.h"
#include "puzzle/features/family_places.h"
#include "puzzle/features/family_repetition.h"
#include "puzzle/features/family_shape.h"
#include "puzzle/features/family_values.h"
#include "puzzle/features/feature_data.h"
#include "puzzle/features/lists.h"
#include "puzzle/features/phrase.h"
#include "puzzle/named_sets.h"
#include "tests/puzzle/escaped.h"

namespace vowlix::features {
namespace {

using Letters = std::vector<Char>;

Letters Read(std::string_view phrase)
{
    PhraseReading reading;
    const auto letters = reading.Read(phrase).Letters();
    return Letters(letters.begin(), letters.end());
}

std::vector<Value> Evaluate(const Family& family, std::string_view phrase)
{
    std::vector<Value> out(family.members(FeatureData{}), -1);
    PhraseReading reading;
    family.evaluate(reading.Read(phrase), FeatureData{}, out);
    return out;
}

// The named sets the families compare: all but A-Z itself.
std::vector<std::string_view> Sets()
{
    std::vector<std::string_view> sets;
    for (std::size_t s = 0; s + 1 < NamedSets().size(); ++s) sets.push_back(NamedSets()[s].letters);
    return sets;
}

bool In(std::string_view set, Char c) { return c < 128 && set.find(static_cast<char>(c)) != std::string_view::npos; }

Value CountIn(std::string_view set, const Letters& l)
{
    return std::ranges::count_if(l, [&](Char c) { return In(set, c); });
}

void AddComparison(Value a, Value b, bool any, std::vector<Value>& out)
{
    out.push_back(any && a > b);
    out.push_back(any && a < b);
    out.push_back(any && a == b);
}

std::vector<Value> SetAgainstRest(const Letters& l)
{
    std::vector<Value> out;
    for (const std::string_view set : Sets()) {
        const Value n = CountIn(set, l);
        AddComparison(n, static_cast<Value>(l.size()) - n, !l.empty(), out);
    }
    return out;
}

std::vector<Value> SetAgainstSet(const Letters& l)
{
    std::vector<Value> out;
    const std::vector<std::string_view> sets = Sets();
    for (std::size_t a = 0; a < sets.size(); ++a) {
        for (std::size_t b = a + 1; b < sets.size(); ++b) {
            const bool shared = std::ranges::any_of(sets[a], [&](char c) { return In(sets[b], Char(c)); });
            if (shared || sets[a].size() + sets[b].size() == 26) continue;
            AddComparison(CountIn(sets[a], l), CountIn(sets[b], l), !l.empty(), out);
        }
    }
    return out;
}

std::vector<Value> MiddleInSet(const Letters& l)
{
    std::vector<Value> out;
    for (const std::string_view set : Sets()) out.push_back(l.size() % 2 == 1 && In(set, l[l.size() / 2]));
    return out;
}

Value Pattern(const Letters& l)
{
    if (l.empty() || l.size() > 62) return kNoValue;
    Value v = 1;
    for (const Char c : l) v = v * 2 + In("AEIOU", c);
    return v;
}

std::vector<Value> DoubledInSet(const Letters& l)
{
    std::vector<Value> out;
    for (const std::string_view set : Sets()) {
        Value n = 0;
        for (std::size_t i = 1; i < l.size(); ++i) n += l[i] == l[i - 1] && In(set, l[i]);
        out.push_back(n);
    }
    return out;
}

// Some run of three letters or more at i comes again at j, not overlapping.
Value RepeatedRun(const Letters& l)
{
    for (std::size_t length = 3; 2 * length <= l.size(); ++length) {
        for (std::size_t i = 0; i + 2 * length <= l.size(); ++i) {
            for (std::size_t j = i + length; j + length <= l.size(); ++j) {
                if (std::equal(l.begin() + i, l.begin() + i + length, l.begin() + j)) return 1;
            }
        }
    }
    return 0;
}

std::vector<Value> ListItem(const Letters& l)
{
    std::vector<Value> out;
    for (const WordList& list : Lists()) out.push_back(std::ranges::find(list.items, l) != list.items.end());
    return out;
}

// The words of a phrase as texts of their own: split at blanks, those
// without a letter left out.
std::vector<std::string> Words(const std::string& phrase)
{
    std::vector<std::string> words;
    std::size_t begin = 0;
    while (begin <= phrase.size()) {
        const std::size_t end = std::min(phrase.find(' ', begin), phrase.size());
        const std::string word = phrase.substr(begin, end - begin);
        if (!Read(word).empty()) words.push_back(word);
        begin = end + 1;
    }
    return words;
}

enum class Scope { Every, Least, First, Last };

struct EachWordRow {
    const Family* family;
    const Family* inner;
    Scope scope;
};

const EachWordRow kEachWord[] = {
    {&kEveryWordLength, &kLength, Scope::Every},
    {&kEveryWordPlace, &kLetterAtPlace, Scope::Every},
    {&kEveryWordMiddle, &kMiddleLetter, Scope::Every},
    {&kEveryWordValues, &kLetterValues, Scope::Every},
    {&kEveryWordPattern, &kVowelPattern, Scope::Every},
    {&kEveryWordOrder, &kLetterOrder, Scope::Every},
    {&kEveryWordIsogram, &kIsogram, Scope::Every},
    {&kEveryWordItem, &kListItem, Scope::Every},
    {&kEveryWordMiddleInSet, &kMiddleInSet, Scope::Every},
    {&kEveryWordLeastLength, &kLength, Scope::Least},
    {&kEveryWordLeastCount, &kLetterCount, Scope::Least},
    {&kEveryWordLeastDoubled, &kDoubled, Scope::Least},
    {&kFirstWordLength, &kLength, Scope::First},
    {&kFirstWordItem, &kListItem, Scope::First},
    {&kFirstWordOrder, &kLetterOrder, Scope::First},
    {&kFirstWordValues, &kLetterValues, Scope::First},
    {&kLastWordLength, &kLength, Scope::Last},
    {&kLastWordItem, &kListItem, Scope::Last},
    {&kLastWordOrder, &kLetterOrder, Scope::Last},
    {&kLastWordValues, &kLetterValues, Scope::Last},
};

// The inner family on each word's own text, combined by the scope; a
// phrase of one word or of more than kMostEachWords has no value.
std::vector<Value> EachWord(const EachWordRow& row, const std::string& phrase)
{
    const std::vector<std::string> words = Words(phrase);
    std::vector<Value> out(row.inner->members(FeatureData{}), kNoValue);
    if (words.size() < 2 || words.size() > kMostEachWords) return out;
    if (row.scope == Scope::First) return Evaluate(*row.inner, words.front());
    if (row.scope == Scope::Last) return Evaluate(*row.inner, words.back());
    out = Evaluate(*row.inner, words.front());
    for (const std::string& word : words) {
        const std::vector<Value> values = Evaluate(*row.inner, word);
        for (std::size_t m = 0; m < out.size(); ++m) {
            if (row.scope == Scope::Least) {
                out[m] = std::min(out[m], values[m]);
            } else if (out[m] != values[m]) {
                out[m] = kNoValue;
            }
        }
    }
    return out;
}

// Each word's length, letter sum, Scrabble score and vowels against the
// one before, then the first word's length against the second's.
std::vector<Value> AcrossWords(const std::string& phrase)
{
    const std::vector<std::string> words = Words(phrase);
    std::vector<Value> out(22, 0);
    if (words.size() < 2 || words.size() > kMostEachWords) return out;
    std::vector<std::vector<Value>> measures;
    for (const std::string& word : words) {
        const Letters l = Read(word);
        const std::vector<Value> values = Evaluate(kLetterValues, word);
        measures.push_back({static_cast<Value>(l.size()), values[0], values[1], CountIn("AEIOU", l)});
    }
    for (std::size_t m = 0; m < 4; ++m) {
        const auto all = [&](auto step) {
            for (std::size_t w = 1; w < words.size(); ++w) {
                if (!step(measures[w - 1][m], measures[w][m])) return Value{0};
            }
            return Value{1};
        };
        out[5 * m] = all([](Value a, Value b) { return a == b; });
        out[5 * m + 1] = all([](Value a, Value b) { return b == a + 1; });
        out[5 * m + 2] = all([](Value a, Value b) { return b > a; });
        out[5 * m + 3] = all([](Value a, Value b) { return b == a - 1; });
        out[5 * m + 4] = all([](Value a, Value b) { return b < a; });
    }
    out[20] = measures[0][0] > measures[1][0];
    out[21] = measures[0][0] < measures[1][0];
    return out;
}

class ComposeFamilies : public testing::TestWithParam<std::string> {};

TEST_P(ComposeFamilies, AgreeWithPlainDefinitions)
{
    const Letters l = Read(GetParam());
    EXPECT_EQ(Evaluate(kSetAgainstRest, GetParam()), SetAgainstRest(l));
    EXPECT_EQ(Evaluate(kSetAgainstSet, GetParam()), SetAgainstSet(l));
    EXPECT_EQ(Evaluate(kMiddleLetter, GetParam()),
              std::vector<Value>{l.size() % 2 == 1 ? Value(l[l.size() / 2]) : kNoValue});
    EXPECT_EQ(Evaluate(kMiddleInSet, GetParam()), MiddleInSet(l));
    EXPECT_EQ(Evaluate(kVowelPattern, GetParam()), std::vector<Value>{Pattern(l)});
    EXPECT_EQ(Evaluate(kDoubledInSet, GetParam()), DoubledInSet(l));
    // The long phrases repeat a run within their first letters already,
    // where the plain search is quick enough.
    const Letters start(l.begin(), l.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(l.size(), 200)));
    EXPECT_EQ(Evaluate(kRepeatedRun, GetParam()), std::vector<Value>{RepeatedRun(start)});
    EXPECT_EQ(Evaluate(kListItem, GetParam()), ListItem(l));
    for (const EachWordRow& row : kEachWord) EXPECT_EQ(Evaluate(*row.family, GetParam()), EachWord(row, GetParam()));
    EXPECT_EQ(Evaluate(kAcrossWords, GetParam()), AcrossWords(GetParam()));
}

// Non-ASCII letters, punctuation, invalid UTF-8, odd and even lengths,
// runs that overlap and runs that do not, the lists' items.
INSTANTIATE_TEST_SUITE_P(Phrases, ComposeFamilies,
                         testing::Values("", " ", "!?", "a", "ab", "abc", "Aria", "Audio", "Queue", "bookkeeper",
                                         "Mississippi", "Banana", "ananas", "abcabc", "abcab", "aaaaa", "aaaaaa",
                                         "abababa", "ababab", "Tomato tomato", "Mars", "mars bar", "November",
                                         "Sagittarius", "X-ray", "Xray", "Zloty", "éclair", "Straße", "naïve café",
                                         "Madam, I'm Adam", "rhythm", "strengths", "AEIOU bcdfg", "I am sad",
                                         "Go far away", "Sun hat", "Kayak race", "Red Mars", "May Day", "zoo zany zeal",
                                         "Buzz Aldrin", "a b c d e f g h i j k l", "a b c d e f g h i j k l m",
                                         "Straße naïve café", "  mars  ,  venus  ", "ab ba ab", "éé ééé",
                                         std::string("c\xFF"
                                                     "at",
                                                     4),
                                         std::string(100000, 'e') + "cat", std::string(99999, 'b') + "a"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name;
                             for (const char c : Escaped(info.param.substr(0, 20))) {
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return std::to_string(info.index) + "_" + name;
                         });

TEST(ComposeFamilies, NameTheirMembersPlainly)
{
    const FeatureData data;
    EXPECT_EQ(kSetAgainstRest.name(0, Agreement::Holds, 1, data), "more vowels (AEIOU) than other letters");
    EXPECT_EQ(kSetAgainstRest.name(2, Agreement::Holds, 1, data), "as many vowels (AEIOU) as other letters");
    EXPECT_EQ(kSetAgainstRest.name(7, Agreement::Holds, 1, data),
              "fewer consonants (BCDFGHJKLMNPQRSTVWXYZ) than other letters");
    EXPECT_EQ(kMiddleLetter.name(0, Agreement::Same, 'E', data), "the middle letter is E");
    EXPECT_EQ(kMiddleInSet.name(0, Agreement::Holds, 1, data), "the middle letter is one of vowels (AEIOU)");
    EXPECT_EQ(kVowelPattern.name(0, Agreement::Same, Evaluate(kVowelPattern, "Banana")[0], data),
              "vowels (V) and other letters (C) in the pattern CVCVCV");
    EXPECT_EQ(kDoubledInSet.name(0, Agreement::Same, 2, data), "2 doubled letters of vowels (AEIOU)");
    EXPECT_EQ(kDoubledInSet.name(0, Agreement::AtLeast, 1, data), "at least 1 doubled letter of vowels (AEIOU)");
    EXPECT_EQ(kRepeatedRun.name(0, Agreement::Holds, 1, data), "a run of three letters or more that comes twice");
    EXPECT_EQ(kEveryWordLeastCount.name(25, Agreement::AtLeast, 1, data), "every word: Z at least 1 time");
    EXPECT_EQ(kFirstWordLength.name(0, Agreement::Same, 5, data), "the first word: 5 letters");
    EXPECT_EQ(kLastWordOrder.name(4, Agreement::Holds, 1, data), "the last word: letters read the same backwards");
    EXPECT_EQ(kAcrossWords.name(2, Agreement::Holds, 1, data), "each word longer than the one before");
    const auto months = std::ranges::find(Lists(), std::string("months"), &WordList::name);
    ASSERT_NE(months, Lists().end());
    EXPECT_EQ(kListItem.name(static_cast<std::size_t>(months - Lists().begin()), Agreement::Holds, 1, data),
              "is one of the months");
}

}  // namespace
}  // namespace vowlix::features
