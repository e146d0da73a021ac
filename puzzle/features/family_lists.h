// The list families, one member per built-in list: spelled wholly with its
// items, beginning with one, and how many of its items a phrase holds.
#pragma once

#include "puzzle/features/feature.h"

namespace vowlix::features {

extern const Family kListTiled;
extern const Family kListBegins;
extern const Family kListHolds;

}  // namespace vowlix::features
