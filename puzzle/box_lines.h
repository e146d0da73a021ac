// The lines of a multi-line box, as the search reads them.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "puzzle/line_scan.h"

namespace vowlix {

// Calls `visit(line)` for each line of a box's text, in order, until it
// returns false; returns false when it stopped early. Lines end at LF or
// CR LF. A final line break adds no line and an empty text has none; every
// other empty line is a line, and a CR that no LF follows stays in its line.
// The lines are views into `text`.
template <class Visit>
bool ForEachBoxLine(std::string_view text, Visit&& visit)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end) {
        const char* const lineEnd = FindNewline(p, end);
        const char* stop = lineEnd;
        if (lineEnd != end && stop != p && stop[-1] == '\r') --stop;
        if (!visit(std::string_view(p, static_cast<std::size_t>(stop - p)))) return false;
        p = lineEnd == end ? end : lineEnd + 1;
    }
    return true;
}

// The lines of a box's text, as ForEachBoxLine reads them. The vector is
// made at its final size, the lines counted first.
std::vector<std::string_view> BoxLines(std::string_view text);

}  // namespace vowlix
