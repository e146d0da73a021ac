// The word-list families: each reads the phrase's letters as one string and
// asks the lexicon or the categories about it.
#include "puzzle/features/family_words.h"

#include <algorithm>

#include "puzzle/char_text.h"
#include "puzzle/features/categories.h"
#include "puzzle/features/feature_data.h"
#include "puzzle/features/lexicon.h"
#include "puzzle/features/phrase.h"

namespace vowlix::features {

namespace {

// Defines ten families that ask whether a phrase's letters, as they stand or slightly changed,
// make a word of the lexicon or of a category. A member count taken from the pointer a family
// needs decides how long `out` is, an evaluation fills it, and a lambda words the result. The
// counts also guard the evaluations: with a null pointer there are no members, `out` is empty, and
// the pointer is not followed. So callers must size `out` by members(), and a new evaluation must
// test out.empty() first.
std::size_t OneWithLexicon(const FeatureData& data) { return data.lexicon != nullptr ? 1 : 0; }
std::size_t EachCategory(const FeatureData& data) { return data.categories != nullptr ? data.categories->Size() : 0; }

// The first letter, in code order, that `gives` a word when dropped; none
// when there is none. A-Z come first, read from the tally; other letters
// are few and tried where they stand.
Value FirstDropped(const Phrase& phrase, const Lexicon& lexicon)
{
    const std::span<const Char> letters = phrase.Letters();
    // The empty test must come first: size() - 1 is unsigned and would wrap round. A phrase two or
    // more letters longer than the longest word can't become one by losing a letter, so it costs
    // no lookups.
    if (letters.empty() || letters.size() - 1 > lexicon.MaxLength()) return kNoValue;
    for (std::size_t a = 0; a < 26; ++a) {
        const Char c = static_cast<Char>('A' + a);
        // The tally skips letters the phrase lacks and tries a repeated letter once, since
        // dropping either copy leaves the same bag. Going up from A makes the first hit the
        // lowest: if E and S would both do, E returns, as 69.
        if (phrase.Tally()[a] != 0 && lexicon.IsAnagramOfWordWithout(letters, c)) return c;
    }
    Value first = kNoValue;
    for (const Char c : letters) {
        // These letters come in phrase order, not code order, so the scan goes on after a hit to
        // find the smallest. Once `first` is set, an equal or higher code can't improve it and
        // costs no lookup.
        if (AlphabetIndex(c) < 26 || (first != kNoValue && c >= first)) continue;
        if (lexicon.IsAnagramOfWordWithout(letters, c)) first = c;
    }
    return first;
}

// The first letter that gives a word when added: only a letter some word
// holds can.
Value FirstAdded(const Phrase& phrase, const Lexicon& lexicon)
{
    const std::span<const Char> letters = phrase.Letters();
    // An empty phrase passes this test when the list has words: adding a letter then asks for a
    // one-letter word. With an empty list MaxLength() is 0 and the search ends here.
    if (letters.size() + 1 > lexicon.MaxLength()) return kNoValue;
    for (const Char c : lexicon.Alphabet()) {
        if (lexicon.IsAnagramOfWordWith(letters, c)) return c;
    }
    return kNoValue;
}

void DropAnagram(const Phrase& phrase, const FeatureData& data, std::span<Value> out)
{
    if (!out.empty()) out[0] = FirstDropped(phrase, *data.lexicon) != kNoValue;
}
void DropAnagramLetter(const Phrase& phrase, const FeatureData& data, std::span<Value> out)
{
    // A phrase with no such letter gets kNoValue, which agrees with nothing, rather than a 0 that
    // two failing phrases could share.
    if (!out.empty()) out[0] = FirstDropped(phrase, *data.lexicon);
}
void AddAnagram(const Phrase& phrase, const FeatureData& data, std::span<Value> out)
{
    if (!out.empty()) out[0] = FirstAdded(phrase, *data.lexicon) != kNoValue;
}
void AddAnagramLetter(const Phrase& phrase, const FeatureData& data, std::span<Value> out)
{
    if (!out.empty()) out[0] = FirstAdded(phrase, *data.lexicon);
}

void ReversedWord(const Phrase& phrase, const FeatureData& data, std::span<Value> out)
{
    // STOP gives 1 when POTS is listed; LEVEL gives 0 even when listed, as it reads the same both
    // ways.
    if (out.empty()) return;
    const std::span<const Char> letters = phrase.Letters();
    // The lookup first: it turns a phrase longer than any word away at once.
    out[0] = data.lexicon->IsWordBackwards(letters) && !std::equal(letters.begin(), letters.end(), letters.rbegin());
}
void BeheadedWord(const Phrase& phrase, const FeatureData& data, std::span<Value> out)
{
    const std::span<const Char> letters = phrase.Letters();
    // subspan(1) needs at least one letter, hence the test before it. A one-letter phrase leaves
    // nothing, which IsWord refuses.
    if (!out.empty()) out[0] = !letters.empty() && data.lexicon->IsWord(letters.subspan(1));
}
void CurtailedWord(const Phrase& phrase, const FeatureData& data, std::span<Value> out)
{
    const std::span<const Char> letters = phrase.Letters();
    if (!out.empty()) out[0] = !letters.empty() && data.lexicon->IsWord(letters.first(letters.size() - 1));
}

void EachCategoryBit(CategoryMask mask, std::span<Value> out)
{
    // Bit c of the mask stands for member c, the number Name() is later asked with, so both must
    // keep one order. A mask of 5 (binary 101) over four members writes 1, 0, 1, 0.
    for (std::size_t c = 0; c < out.size(); ++c) out[c] = (mask >> c) & 1;
}
void HiddenCategory(const Phrase& phrase, const FeatureData& data, std::span<Value> out)
{
    if (!out.empty()) EachCategoryBit(data.categories->Hidden(phrase.Letters()), out);
}
void CategoryWord(const Phrase& phrase, const FeatureData& data, std::span<Value> out)
{
    if (!out.empty()) EachCategoryBit(data.categories->WholeWord(phrase.Letters()), out);
}
void CategoryAnagram(const Phrase& phrase, const FeatureData& data, std::span<Value> out)
{
    if (!out.empty()) EachCategoryBit(data.categories->Anagram(phrase.Letters()), out);
}

std::string Fixed(std::string_view name) { return std::string(name); }
std::string WithLetter(std::string_view before, Value value, std::string_view after)
{
    std::string name(before);
    // kNoValue is negative, so it adds no letter; without the range test the cast would make an
    // unrelated character of it.
    if (value >= 0 && value < kInvalidByte) AppendCharText(static_cast<Char>(value), name);
    return name += after;
}
// "a colour", "an animal"; a name that begins with a capital ("US state")
// is read letter by letter.
std::string WithArticle(std::string_view before, std::string_view category)
{
    const bool vowel = !category.empty() && std::string_view("aeiou").find(category.front()) != std::string_view::npos;
    return std::string(before) + (vowel ? "an " : "a ") + std::string(category);
}

}  // namespace

const Family kDropAnagram{"drop_anagram", Kind::YesNo, OneWithLexicon, DropAnagram,
                          [](std::size_t, Agreement, Value, const FeatureData&) {
                              return Fixed("dropping one letter and rearranging gives a word");
                          }};
// As a Value it needs one letter shared by the column, where kDropAnagram needs only some letter
// for each phrase. Just the first letter is compared: a phrase that could lose A or E gives 65 and
// does not agree with one that can lose only E, 69.
const Family kDropAnagramLetter{"drop_anagram_letter", Kind::Value, OneWithLexicon, DropAnagramLetter,
                                [](std::size_t, Agreement, Value value, const FeatureData&) {
                                    return WithLetter("dropping ", value, " and rearranging gives a word");
                                }};
const Family kAddAnagram{"add_anagram", Kind::YesNo, OneWithLexicon, AddAnagram,
                         [](std::size_t, Agreement, Value, const FeatureData&) {
                             return Fixed("adding one letter and rearranging gives a word");
                         }};
const Family kAddAnagramLetter{"add_anagram_letter", Kind::Value, OneWithLexicon, AddAnagramLetter,
                               [](std::size_t, Agreement, Value value, const FeatureData&) {
                                   return WithLetter("adding ", value, " and rearranging gives a word");
                               }};
const Family kReversedWord{
    "reversed_word", Kind::YesNo, OneWithLexicon, ReversedWord,
    [](std::size_t, Agreement, Value, const FeatureData&) { return Fixed("read backwards it is another word"); }};
const Family kBeheadedWord{
    "beheaded_word", Kind::YesNo, OneWithLexicon, BeheadedWord,
    [](std::size_t, Agreement, Value, const FeatureData&) { return Fixed("without its first letter it is a word"); }};
const Family kCurtailedWord{
    "curtailed_word", Kind::YesNo, OneWithLexicon, CurtailedWord,
    [](std::size_t, Agreement, Value, const FeatureData&) { return Fixed("without its last letter it is a word"); }};
// One call to Hidden() answers for every member, so evaluateOne is left null.
const Family kHiddenCategory{"hidden_category", Kind::YesNo, EachCategory, HiddenCategory,
                             [](std::size_t member, Agreement, Value, const FeatureData& data) {
                                 return WithArticle("hides ", data.categories->Name(member));
                             }};
const Family kCategoryWord{"category_word", Kind::YesNo, EachCategory, CategoryWord,
                           [](std::size_t member, Agreement, Value, const FeatureData& data) {
                               return WithArticle("is ", data.categories->Name(member));
                           }};
const Family kCategoryAnagram{"category_anagram", Kind::YesNo, EachCategory, CategoryAnagram,
                              [](std::size_t member, Agreement, Value, const FeatureData& data) {
                                  return WithArticle("an anagram of ", data.categories->Name(member));
                              }};

}  // namespace vowlix::features
