// The shape families: length, words, runs of vowels and consonants,
// neighbouring pairs and the order of the letters.
#pragma once

#include "puzzle/features/feature.h"

namespace vowlix::features {

extern const Family kLength;       // letters
extern const Family kWordCount;    // words
extern const Family kWordLengths;  // each word's length, as one tuple
extern const Family kRuns;         // longest run of vowels, of consonants
extern const Family kPairs;        // neighbours in order, reverse, +1, -1
extern const Family kLetterOrder;
extern const Family
    kVowelPattern;  // vowels and other letters, as one tuple  // in order, reverse order, rise-fall, words alike, ...

}  // namespace vowlix::features
