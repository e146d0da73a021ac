// Splitting a box's text into a list of lines.
#include "puzzle/box_lines.h"

namespace vowlix {

std::vector<std::string_view> BoxLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    if (text.empty()) return lines;
    // Every LF ends a line; text after the last one is one line more.
    lines.reserve(CountNewlines(text.data(), text.data() + text.size()) + (text.back() == '\n' ? 0 : 1));
    ForEachBoxLine(text, [&](std::string_view line) {
        lines.push_back(line);
        return true;
    });
    return lines;
}

}  // namespace vowlix
