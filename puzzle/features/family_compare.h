// The comparison families: one count of a phrase's letters against another,
// each pair three members (more, fewer, as many).
#pragma once

#include "puzzle/features/feature.h"

namespace vowlix::features {

extern const Family kSetAgainstRest;  // each named set against the other letters
extern const Family kSetAgainstSet;   // two named sets that share no letter

}  // namespace vowlix::features
