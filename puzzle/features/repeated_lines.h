// Which lines of a column repeat a text that stood earlier, found on
// several threads: a solution is told once however often its phrase stands
// in the column, and a repeated line holds every feature its first line
// holds, so it need not be read again.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace vowlix::features {

// `pieces` are a column's text cut at line ends, in order. For each piece,
// one flag per line (as a box's lines are read): 1 when an earlier line, in
// it or in an earlier piece, has the same text.
std::vector<std::vector<std::uint8_t>> RepeatedLines(std::span<const std::string_view> pieces);

}  // namespace vowlix::features
