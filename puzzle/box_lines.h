// The lines of a multi-line box, as the search reads them.
#pragma once

#include <string_view>
#include <vector>

namespace vowlix {

// Splits a box's text on LF and CR LF. A final line break adds no entry and
// an empty text gives no entry; every other empty line is an entry. The
// lines are views into `text`, which must outlive them.
std::vector<std::string_view> BoxLines(std::string_view text);

}  // namespace vowlix
