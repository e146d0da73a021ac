// The lists setters draw from (element symbols, state codes, Greek letters,
// ...): data files of the source tree (data/lists/), built into the program
// so that it needs no file beside it. Each file's first line is "# " and the
// list's name; every other line one item.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/text.h"

namespace vowlix::features {

struct WordList {
    std::string name;                      // "chemical element symbols"
    std::vector<std::vector<Char>> items;  // upper-cased, as features read letters
};

// The lists, in the order of their files' names.
std::span<const WordList> Lists();

// A list file's text as a list; lines without a letter are left out.
WordList ReadList(std::string_view text);

}  // namespace vowlix::features
