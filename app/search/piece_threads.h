// Running the pieces of a PiecedSearch, each on a thread of its own, as
// they are read.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "app/search/piece_text.h"
#include "puzzle/run_on_threads.h"
#include "puzzle/search_pieces.h"
#include "puzzle/search_sink.h"

namespace vowlix::search {

// Sets the next piece of the right column in the search, read on the
// calling thread (worker number `worker` of the threads), and gives its
// number; none once every piece is given. A piece's text must live until
// the same worker asks for the next one.
using NextPiece = std::function<std::optional<std::size_t>(std::size_t worker)>;

// Searches every piece on `threads` threads, each piece's solutions
// formatted through `format` on its thread as soon as it is done; then tells
// the whole outcome to `sink` with every run's solutions written by `format`
// in their place. `found` counts the solutions as they come. With
// `mayWrite`, nothing is written before every piece is searched and
// mayWrite() is true; false when it is not, and then nothing is written.
bool RunPiecedSearch(PiecedSearch& search, const NextPiece& next, std::size_t threads, PieceFormatter& format,
                     SearchSink& sink, std::atomic<std::uint64_t>& found,
                     const std::function<bool()>& mayWrite = nullptr);

// The pieces of a search given its whole right column, in turn.
NextPiece PiecesSet(const PiecedSearch& search);

}  // namespace vowlix::search
