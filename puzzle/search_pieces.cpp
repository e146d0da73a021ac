// Cutting the right column into pieces for PiecedSearch.
#include "puzzle/search_pieces.h"

#include <algorithm>

#include "puzzle/line_pieces.h"

namespace vowlix {

PiecedSearch::PiecedSearch(bool counts, bool alternation, const std::vector<std::string_view>& letterSets,
                           std::string_view leftText, std::string_view rightText, std::size_t pieces)
    : left_(leftText)
{
    const std::vector<std::string_view> texts = CutAtLineEnds(rightText, std::max<std::size_t>(pieces, 1));
    // An empty column is one empty piece: the runs are told all the same.
    if (texts.empty()) pieces_.emplace_back(rightText);
    for (const std::string_view text : texts) pieces_.emplace_back(text);
    // The searches hold their columns by reference: neither list grows again.
    searches_.reserve(pieces_.size());
    for (const BoxTextColumn& piece : pieces_) searches_.emplace_back(counts, alternation, letterSets, left_, piece);
}

}  // namespace vowlix
