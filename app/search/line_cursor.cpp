// LineCursor over ForEachBoxLine, so that lines end exactly where the
// search's own reading ends them.
#include "app/search/line_cursor.h"

#include <algorithm>

#include "puzzle/box_lines.h"

namespace vowlix::search {

std::string_view LineCursor::At(std::size_t index)
{
    if (index < index_) {
        index_ = 0;
        offset_ = 0;
    }
    std::string_view found;
    ForEachBoxLine(text_.substr(offset_), [&](std::string_view line) {
        if (index_ == index) {
            found = line;
            return false;
        }
        // The next line starts after this one's break: a CR LF (a CR before
        // the LF is never part of a line) or an LF.
        std::size_t next = static_cast<std::size_t>(line.data() - text_.data()) + line.size();
        if (next < text_.size() && text_[next] == '\r') ++next;
        offset_ = std::min(next + 1, text_.size());
        ++index_;
        return true;
    });
    return found;
}

}  // namespace vowlix::search
