// The value families: the letter sum (A=1 ... Z=26) and the Scrabble score
// (English tile values).
#pragma once

#include "puzzle/features/feature.h"

namespace vowlix::features {

extern const Family kLetterValues;

}  // namespace vowlix::features
