// The bash completion of vowlix-search, written from its option table: the
// options, the values --dictionary, --property and --encoding take, file
// names where an option takes a FILE.
#pragma once

#include <string>

namespace vowlix::search {

// The script bash-completion loads for vowlix-search.
std::string BashCompletion();

}  // namespace vowlix::search
