// Cutting the right column into pieces for PiecedSearch.
#include "puzzle/search_pieces.h"

#include <algorithm>

namespace vowlix {
namespace {

// Pieces of about size / pieces bytes, each ending just after an LF (the
// last at the text's end), so that no line, CR LF or character is parted.
// None is empty; a text of one long line is one piece.
std::vector<std::string_view> CutAtLineEnds(std::string_view text, std::size_t pieces)
{
    std::vector<std::string_view> cut;
    std::size_t start = 0;
    for (std::size_t k = 1; k <= pieces && start < text.size(); ++k) {
        std::size_t end = text.size();
        if (k < pieces) {
            const std::size_t aim =
                std::max(start, static_cast<std::size_t>(static_cast<unsigned long long>(text.size()) * k / pieces));
            const std::size_t lf = text.find('\n', aim);
            end = lf == std::string_view::npos ? text.size() : lf + 1;
        }
        cut.push_back(text.substr(start, end - start));
        start = end;
    }
    return cut;
}

}  // namespace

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
