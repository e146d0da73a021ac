// Running the pieces of a PiecedSearch, each on a thread of its own.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "app/search/piece_text.h"
#include "puzzle/run_on_threads.h"
#include "puzzle/search_pieces.h"
#include "puzzle/search_sink.h"

namespace vowlix::search {

// Searches every piece on `threads` threads, each piece's solutions
// formatted through `format` on its thread as soon as it is done; then tells
// the whole outcome to `sink` with every run's solutions written by `format`
// in their place. `found` counts the solutions as they come.
void RunPiecedSearch(PiecedSearch& search, std::size_t threads, PieceFormatter& format, SearchSink& sink,
                     std::atomic<std::uint64_t>& found);

}  // namespace vowlix::search
