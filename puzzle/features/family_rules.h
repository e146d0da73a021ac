// The rules over the named sets, as the window's search reads a phrase
// (its blanks dropped, everything else kept): rule 1 the same number of the
// set's letters, rule 2 the set's and other characters alternate, rule 3
// the same number of different letters of the set, rule 4 as many of the
// set's as other characters. And the phrase properties the rules' reading
// gives (in alphabetical order, reads the same backwards, ...).
#pragma once

#include <cstdint>

#include "puzzle/features/feature.h"

namespace vowlix::features {

extern const Family kRule1;
extern const Family kRule2;
extern const Family kRule3;
extern const Family kRule4;
extern const Family kProperties;  // every property of the rules' reading but the letter sum

// The rule a family of the four is, else 0.
std::int32_t RuleOf(const Family& family);

}  // namespace vowlix::features
