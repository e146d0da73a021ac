// Cutting a column's text into pieces to be read on several threads.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace vowlix {

// At most `pieces` pieces of about text.size() / pieces bytes, each ending
// just after an LF (the last at the text's end), so that no line, CR LF or
// character is parted and the pieces' lines, read one after another, are
// the text's. None is empty; an empty text has none, and a text of one long
// line is one piece.
std::vector<std::string_view> CutAtLineEnds(std::string_view text, std::size_t pieces);

}  // namespace vowlix
