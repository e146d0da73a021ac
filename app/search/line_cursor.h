// A column's lines by their number, straight from its text, for numbers that
// mostly grow: the search names its solutions in column order.
#pragma once

#include <cstddef>
#include <string_view>

namespace vowlix::search {

class LineCursor {
public:
    explicit LineCursor(std::string_view text) : text_(text) {}

    // Line `index` (from 0) as ForEachBoxLine reads it; empty past the last
    // line. The walk goes on from the line found last, and starts over only
    // for an earlier one, so a run over the column reads it once.
    std::string_view At(std::size_t index);

private:
    std::string_view text_;
    std::size_t index_ = 0;   // the number of the line that starts at offset_
    std::size_t offset_ = 0;
};

}  // namespace vowlix::search
