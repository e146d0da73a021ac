// Each word of a phrase read as a phrase of its own, through the family
// that reads it whole.
#include "puzzle/features/family_each_word.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "puzzle/features/family_helpers.h"
#include "puzzle/features/family_letters.h"
#include "puzzle/features/family_lists.h"
#include "puzzle/features/family_places.h"
#include "puzzle/features/family_repetition.h"
#include "puzzle/features/family_shape.h"
#include "puzzle/features/family_values.h"
#include "puzzle/features/family_words.h"
#include "puzzle/features/phrase.h"

namespace vowlix::features {
namespace {

// Applies existing families to the separate words of a phrase and combines what they return. The
// templates take the inner family as a parameter and borrow its member count, evaluator and names,
// so Every, Least and One only add a way of joining the words' values. The across-words family
// stands apart: it measures each word and compares it with the one before. HasWords guards all the
// evaluators: outside 2 to kMostEachWords words the borrowed families give kNoValue, while the
// across-words family gives 0.
bool HasWords(const Phrase& p) { return p.WordCount() >= 2 && p.WordCount() <= kMostEachWords; }

// Members keep the inner family's numbering, which is what lets the name functions pass a member
// number straight on.
template <const Family& Inner>
std::size_t Members(const FeatureData& data)
{
    return Inner.members(data);
}

// The words' values folded member by member into the first word's: each
// later word's value through `fold`. The buffer for a word's values is on
// the stack for the families' usual sizes, as this runs for every phrase of
// the right column on every thread.
template <const Family& Inner, class Fold>
void EvaluateWords(const Phrase& p, const FeatureData& data, std::span<Value> out, Fold fold)
{
    if (!HasWords(p)) {
        std::fill(out.begin(), out.end(), kNoValue);
        return;
    }
    // The first word's values go straight into `out`, which then serves as the running result, so
    // the loop starts at the second word.
    Inner.evaluate(p.WordPhrase(0), data, out);
    std::array<Value, 128> small;
    // Up to 128 members the vector has size 0 and allocates nothing; from 129 on it holds the
    // word's values instead of the array.
    std::vector<Value> large(out.size() > small.size() ? out.size() : 0);
    // The buffer is cut to exactly out.size(), because an inner evaluator may fill to the end of
    // the span it is given, as the letter count does.
    const std::span<Value> word = large.empty() ? std::span<Value>(small).first(out.size()) : std::span<Value>(large);
    for (std::size_t w = 1; w < p.WordCount(); ++w) {
        Inner.evaluate(p.WordPhrase(w), data, word);
        for (std::size_t m = 0; m < out.size(); ++m) out[m] = fold(out[m], word[m]);
    }
}

// The value every word shares, or none.
template <const Family& Inner>
void EvaluateEvery(const Phrase& p, const FeatureData& data, std::span<Value> out)
{
    // Once two words differ the member stays at kNoValue, since kNoValue equals no real value and
    // two of them fold to kNoValue again. Lengths 5, 5, 4 give 5 and then kNoValue. A yes/no
    // member ends at 1 only if each word gave 1.
    EvaluateWords<Inner>(p, data, out, [](Value a, Value b) { return a == b ? a : kNoValue; });
}

// The least value of any word.
template <const Family& Inner>
void EvaluateLeast(const Phrase& p, const FeatureData& data, std::span<Value> out)
{
    // Counts of 2, 1 and 3 fold to 1: the largest k for which every word has at least k.
    EvaluateWords<Inner>(p, data, out, [](Value a, Value b) { return std::min(a, b); });
}

// Needs no fold, as one word's values are the result. The HasWords test must come before
// WordCount() - 1, which relies on there being a word.
template <const Family& Inner, bool First>
void EvaluateOne(const Phrase& p, const FeatureData& data, std::span<Value> out)
{
    if (!HasWords(p)) {
        std::fill(out.begin(), out.end(), kNoValue);
        return;
    }
    Inner.evaluate(p.WordPhrase(First ? 0 : p.WordCount() - 1), data, out);
}

// Serves both Every and Least. The agreement is passed through, so the inner family chooses
// between the exact and the "at least" wording: letter count member 25 at least 1 becomes "every
// word: Z at least 1 time".
template <const Family& Inner>
std::string EveryName(std::size_t member, Agreement a, Value v, const FeatureData& data)
{
    return "every word: " + Inner.name(member, a, v, data);
}

template <const Family& Inner, bool First>
std::string OneName(std::size_t member, Agreement a, Value v, const FeatureData& data)
{
    return (First ? "the first word: " : "the last word: ") + Inner.name(member, a, v, data);
}

// The kind is given by the caller and not read from the inner family, as it may differ: the length
// is a Value over every word but a Count for the first word. Only the addresses of the
// instantiated functions are stored, so building a family does not read the inner one.
template <const Family& Inner>
constexpr Family Every(std::string_view id, Kind kind)
{
    return {id, kind, Members<Inner>, EvaluateEvery<Inner>, EveryName<Inner>};
}

template <const Family& Inner>
constexpr Family Least(std::string_view id)
{
    return {id, Kind::Least, Members<Inner>, EvaluateLeast<Inner>, EveryName<Inner>};
}

template <const Family& Inner, bool First>
constexpr Family One(std::string_view id, Kind kind)
{
    return {id, kind, Members<Inner>, EvaluateOne<Inner, First>, OneName<Inner, First>};
}

// The measures compared along the words, and the comparisons.
constexpr std::size_t kMeasures = 4, kSteps = 5;

// Length, letter sum, Scrabble score, vowels.
std::array<Value, kMeasures> Measures(const Phrase& word, const FeatureData& data)
{
    std::array<Value, kMeasures> m{static_cast<Value>(word.Letters().size()), 0, 0, 0};
    // Fills m[1] and m[2] in one call, so it relies on kLetterValues having two members, the
    // letter sum first and the Scrabble score second.
    kLetterValues.evaluate(word, data, std::span<Value>(m).subspan(1, 2));
    // Each pass takes the lowest set bit as a letter index and then clears it, so the loop runs
    // once per vowel.
    for (std::uint32_t set = LetterBits("AEIOU"); set != 0; set &= set - 1) m[3] += word.Tally()[__builtin_ctz(set)];
    return m;
}

void EvaluateAcross(const Phrase& p, const FeatureData& data, std::span<Value> out)
{
    // Clearing first makes phrases that fail HasWords answer no to each comparison.
    std::fill(out.begin(), out.end(), 0);
    if (!HasWords(p)) return;
    std::array<bool, kMeasures * kSteps> holds;
    holds.fill(true);
    std::array<Value, kMeasures> before = Measures(p.WordPhrase(0), data);
    const std::array<Value, kMeasures> first = before;
    for (std::size_t w = 1; w < p.WordCount(); ++w) {
        const std::array<Value, kMeasures> now = Measures(p.WordPhrase(w), data);
        for (std::size_t m = 0; m < kMeasures; ++m) {
            // The row of five for this measure: same, one more, more, one less, less. They start
            // true and one failing step clears them for good. Several may hold together: lengths
            // 3, 4, 5 keep both "one more" and "more".
            bool* h = &holds[m * kSteps];
            h[0] = h[0] && now[m] == before[m];
            h[1] = h[1] && now[m] == before[m] + 1;
            h[2] = h[2] && now[m] > before[m];
            h[3] = h[3] && now[m] + 1 == before[m];
            h[4] = h[4] && now[m] < before[m];
        }
        // Only the second word is compared here, so these two members ignore the later words. They
        // take indices 19 and 20, just past the 19 comparisons copied in below.
        if (w == 1) {
            out[kMeasures * kSteps - 1] = now[0] < first[0];
            out[kMeasures * kSteps] = now[0] > first[0];
        }
        before = now;
    }
    // All words of one length is a member of the letter order already.
    for (std::size_t i = 1; i < holds.size(); ++i) out[i - 1] = holds[i];
}

std::string AcrossName(std::size_t member, Agreement, Value, const FeatureData&)
{
    // The order must follow EvaluateAcross exactly: four length steps, five for each of the other
    // three measures, then the two comparisons of the first word with the second. That makes 4 +
    // 15 + 2 = 21 names.
    static constexpr std::string_view kNames[kMeasures * kSteps + 1] = {
        "each word one letter longer than the one before",
        "each word longer than the one before",
        "each word one letter shorter than the one before",
        "each word shorter than the one before",
        "all words of the same letter sum",
        "each word's letter sum one more than the one before",
        "each word's letter sum more than the one before",
        "each word's letter sum one less than the one before",
        "each word's letter sum less than the one before",
        "all words of the same Scrabble score",
        "each word's Scrabble score one more than the one before",
        "each word's Scrabble score more than the one before",
        "each word's Scrabble score one less than the one before",
        "each word's Scrabble score less than the one before",
        "all words with as many vowels (AEIOU)",
        "each word one vowel (AEIOU) more than the one before",
        "each word more vowels (AEIOU) than the one before",
        "each word one vowel (AEIOU) fewer than the one before",
        "each word fewer vowels (AEIOU) than the one before",
        "the first word longer than the second",
        "the first word shorter than the second",
    };
    return std::string(kNames[member]);
}

}  // namespace

const Family kEveryWordLength = Every<kLength>("every word: length", Kind::Value);
const Family kEveryWordPlace = Every<kLetterAtPlace>("every word: letter at a place", Kind::Value);
const Family kEveryWordMiddle = Every<kMiddleLetter>("every word: middle letter", Kind::Value);
const Family kEveryWordValues = Every<kLetterValues>("every word: letter values", Kind::Value);
const Family kEveryWordPattern = Every<kVowelPattern>("every word: vowel pattern", Kind::Value);
const Family kEveryWordOrder = Every<kLetterOrder>("every word: letter order", Kind::YesNo);
const Family kEveryWordIsogram = Every<kIsogram>("every word: no letter twice", Kind::YesNo);
const Family kEveryWordItem = Every<kListItem>("every word: a list's item", Kind::YesNo);
const Family kEveryWordMiddleInSet = Every<kMiddleInSet>("every word: middle letter in a set", Kind::YesNo);
const Family kEveryWordCategory = Every<kCategoryWord>("every word: a category's word", Kind::YesNo);
const Family kEveryWordHidden = Every<kHiddenCategory>("every word: hides a category's word", Kind::YesNo);
const Family kEveryWordLeastLength = Least<kLength>("every word: at least a length");
const Family kEveryWordLeastCount = Least<kLetterCount>("every word: at least a letter count");
const Family kEveryWordLeastDoubled = Least<kDoubled>("every word: at least a doubled letter");
const Family kFirstWordLength = One<kLength, true>("the first word: length", Kind::Count);
const Family kFirstWordItem = One<kListItem, true>("the first word: a list's item", Kind::YesNo);
const Family kFirstWordCategory = One<kCategoryWord, true>("the first word: a category's word", Kind::YesNo);
const Family kFirstWordOrder = One<kLetterOrder, true>("the first word: letter order", Kind::YesNo);
const Family kFirstWordValues = One<kLetterValues, true>("the first word: letter values", Kind::Value);
const Family kLastWordLength = One<kLength, false>("the last word: length", Kind::Count);
const Family kLastWordItem = One<kListItem, false>("the last word: a list's item", Kind::YesNo);
const Family kLastWordCategory = One<kCategoryWord, false>("the last word: a category's word", Kind::YesNo);
const Family kLastWordOrder = One<kLetterOrder, false>("the last word: letter order", Kind::YesNo);
const Family kLastWordValues = One<kLetterValues, false>("the last word: letter values", Kind::Value);
// The member count is fixed at 4 * 5 + 1 = 21: one of the 20 steps is dropped and two members are
// added.
const Family kAcrossWords = {"across the words", Kind::YesNo, Fixed<kMeasures * kSteps + 1>, EvaluateAcross,
                             AcrossName};

}  // namespace vowlix::features
