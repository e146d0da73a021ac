// The repetition families: doubled letters, letters used i times, the most
// uses of one letter, the tallies, and no letter twice.
#pragma once

#include "puzzle/features/feature.h"

namespace vowlix::features {

extern const Family kDoubled;       // neighbours alike
extern const Family kUses;          // letters used exactly 2, 3, 4 and at least 2, 3, 4 times
extern const Family kMostUses;      // the most uses of one letter
extern const Family kTallies;       // every letter's uses, largest first, as one tuple
extern const Family kIsogram;       // no letter twice; every letter equally often
extern const Family kDoubledInSet;  // neighbours alike, in each named set
extern const Family kRepeatedRun;   // a run of three letters or more that comes twice

}  // namespace vowlix::features
