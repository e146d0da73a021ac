// The symbols of the chemical elements, and whether a phrase's letters
// can be spelled with them.
#pragma once

#include <span>
#include <vector>

#include "puzzle/text.h"

namespace vowlix {

// The symbols, upper-cased, from the built-in list of them
// (data/lists/element_symbols.txt), in order of atomic number.
std::span<const std::vector<Char>> ElementSymbols();

// True when `chars` (upper-cased) are at least one, all of A-Z, and split
// into element symbols, compared without case.
bool SpelledWithElementSymbols(std::span<const Char> chars);

}  // namespace vowlix
