// Splitting a box's text into lines: the lines are counted first, so the
// vector is made once at its final size.
#include "puzzle/box_lines.h"

#include "puzzle/line_scan.h"

namespace vowlix {

std::vector<std::string_view> BoxLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    if (text.empty()) return lines;
    const char* p = text.data();
    const char* const end = p + text.size();
    // Every LF ends a line; text after the last one is one line more.
    lines.reserve(CountNewlines(p, end) + (end[-1] == '\n' ? 0 : 1));
    while (p != end) {
        const char* const lineEnd = FindNewline(p, end);
        const char* stop = lineEnd;
        if (lineEnd != end && stop != p && stop[-1] == '\r') --stop;
        lines.emplace_back(p, static_cast<std::size_t>(stop - p));
        p = lineEnd == end ? end : lineEnd + 1;
    }
    return lines;
}

}  // namespace vowlix
