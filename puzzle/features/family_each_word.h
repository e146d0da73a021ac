// Families read on each word of a phrase as a phrase of its own: holding
// for every word, for the first word or for the last, and one measure of
// the words compared along the phrase. Phrases of one word have none of
// them (the family on the whole phrase says the same), nor do phrases of
// more than kMostEachWords words.
#pragma once

#include <cstddef>

#include "puzzle/features/feature.h"

namespace vowlix::features {

inline constexpr std::size_t kMostEachWords = 12;

// Every word has the same value: "every word: 5 letters".
extern const Family kEveryWordLength;
extern const Family kEveryWordPlace;
extern const Family kEveryWordMiddle;
extern const Family kEveryWordValues;
extern const Family kEveryWordPattern;
extern const Family kEveryWordOrder;
extern const Family kEveryWordIsogram;
extern const Family kEveryWordItem;
extern const Family kEveryWordMiddleInSet;
extern const Family kEveryWordCategory;
extern const Family kEveryWordHidden;
// Every word has at least k: "every word: Z at least 1 time".
extern const Family kEveryWordLeastLength;
extern const Family kEveryWordLeastCount;
extern const Family kEveryWordLeastDoubled;
// The first word's value and the last word's.
extern const Family kFirstWordLength;
extern const Family kFirstWordItem;
extern const Family kFirstWordCategory;
extern const Family kFirstWordOrder;
extern const Family kFirstWordValues;
extern const Family kLastWordLength;
extern const Family kLastWordItem;
extern const Family kLastWordCategory;
extern const Family kLastWordOrder;
extern const Family kLastWordValues;
// Each word's length, letter sum, Scrabble score and vowels against the
// word before: all the same, one more each time, more, one less, less;
// and the first word's length against the second's.
extern const Family kAcrossWords;

}  // namespace vowlix::features
