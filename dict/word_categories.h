// What discovery's word-list families read besides the columns: the base
// word list as a lexicon, and the word categories (WordNet's nouns where
// the system has WordNet, else the categories file beside the program, as
// the Windows zip carries it).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/whole_file.h"
#include "puzzle/features/categories.h"

namespace vowlix {

struct WordCategories {
    std::optional<features::Categories> categories;
    std::string source;  // the file or folder they came from
    // Lines for standard error: categories WordNet lacks, or why there are none.
    std::vector<std::string> notes;
};

// Reads the categories from the first place that has them.
WordCategories LoadWordCategories();

// Reads the categories file `name`; an error's line in `error`.
std::optional<features::Categories> ReadWordCategories(const std::string& name, std::string& error);

}  // namespace vowlix
