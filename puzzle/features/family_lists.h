// The list families, one member per built-in list: spelled wholly with its
// items, beginning with one, how many of its items a phrase holds, and
// being one of them.
#pragma once

#include "puzzle/features/feature.h"

namespace vowlix::features {

extern const Family kListTiled;
extern const Family kListBegins;
extern const Family kListHolds;
extern const Family kListItem;

}  // namespace vowlix::features
