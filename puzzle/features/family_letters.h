// The letter families: how many letters of each of A-Z and of each named
// set a phrase holds, and how many different ones.
#pragma once

#include "puzzle/features/feature.h"

namespace vowlix::features {

extern const Family kLetterCount;    // each of A-Z, then each named set
extern const Family kDistinctCount;  // each named set, then all letters

}  // namespace vowlix::features
