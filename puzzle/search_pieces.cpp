// Cutting the right column into pieces for PiecedSearch, and the pieces
// kept as they come.
#include "puzzle/search_pieces.h"

#include <algorithm>
#include <stdexcept>

#include "puzzle/line_pieces.h"

namespace vowlix {

// Each piece of the right column gets a search of its own, all sharing the letter sets and the
// left column. SetPiece builds a piece under the mutex, and At looks one up under it; the work on
// a piece then runs without the lock, so several can proceed at once.
PiecedSearch::PiecedSearch(bool counts, bool alternation, const std::vector<std::string_view>& letterSets,
                           std::string_view leftText)
    : counts_(counts), alternation_(alternation), letterSets_(letterSets), left_(leftText)
{
}

PiecedSearch::PiecedSearch(bool counts, bool alternation, const std::vector<std::string_view>& letterSets,
                           std::string_view leftText, std::string_view rightText, std::size_t pieces)
    : PiecedSearch(counts, alternation, letterSets, leftText)
{
    const std::vector<std::string_view> texts = CutAtLineEnds(rightText, std::max<std::size_t>(pieces, 1));
    // An empty column is one empty piece: the runs are told all the same.
    if (texts.empty()) SetPiece(0, rightText);
    // Pieces are numbered in column order, which is the order their solutions are told in.
    for (std::size_t k = 0; k < texts.size(); ++k) SetPiece(k, texts[k]);
}

void PiecedSearch::SetPiece(std::size_t k, std::string_view text)
{
    // Setting piece 3 first makes empty slots 0 to 2 as well. Growing a deque at its end leaves
    // references to its elements valid, so searches already running are undisturbed.
    const std::lock_guard<std::mutex> hold(mutex_);
    while (pieces_.size() <= k) pieces_.emplace_back();
    Piece& piece = pieces_[k];
    if (piece.search) throw std::logic_error("a piece of the right column was set twice");
    piece.column = BoxTextColumn(text);
    // Built after the column is assigned, since the search goes on reading that column.
    piece.search.emplace(counts_, alternation_, letterSets_, left_, piece.column);
    set_ = std::max(set_, k + 1);
}

std::size_t PiecedSearch::Pieces() const
{
    const std::lock_guard<std::mutex> hold(mutex_);
    return set_;
}

BatchSearch<BoxTextColumn>& PiecedSearch::At(std::size_t k)
{
    const std::lock_guard<std::mutex> hold(mutex_);
    // Throws for a number past the end, and for a slot made but not yet set.
    return pieces_.at(k).search.value();
}

const BatchSearch<BoxTextColumn>& PiecedSearch::At(std::size_t k) const
{
    const std::lock_guard<std::mutex> hold(mutex_);
    return pieces_.at(k).search.value();
}

}  // namespace vowlix
