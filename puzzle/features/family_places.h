// The place families: the letter at a place from the start or the end, and
// what the words' first and last letters share.
#pragma once

#include "puzzle/features/feature.h"

namespace vowlix::features {

extern const Family kLetterAtPlace;  // places 1-8 from the start, then 1-6 from the end
extern const Family kWordStarts;     // alike, consecutive, each named set
extern const Family kWordEnds;

}  // namespace vowlix::features
