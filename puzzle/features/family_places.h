// The place families: the letter at a place from the start or the end, and
// what the words' first and last letters share.
#pragma once

#include "puzzle/features/feature.h"

namespace vowlix::features {

extern const Family kLetterAtPlace;  // places 1-8 from the start, then 1-6 from the end
extern const Family kWordStarts;     // alike, consecutive, each named set
extern const Family kWordEnds;
extern const Family kMiddleLetter;  // of an odd number of letters
extern const Family kMiddleInSet;   // the middle letter in each named set

}  // namespace vowlix::features
