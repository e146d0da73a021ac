// The table of feature families, in the order they are tried and listed.
#pragma once

#include <span>

#include "puzzle/features/feature.h"

namespace vowlix::features {

std::span<const Family* const> Families();

}  // namespace vowlix::features
