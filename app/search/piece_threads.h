// Running the pieces of a PiecedSearch, each on a thread of its own.
#pragma once

#include <atomic>
#include <cstdint>

#include "puzzle/search_pieces.h"

namespace vowlix::search {

// Runs every piece, one on this thread and each other on a new one, and
// returns when all are done; `found` counts their solutions as they come.
// What a piece throws is thrown here once all have stopped.
void RunPieces(PiecedSearch& search, std::atomic<std::uint64_t>& found);

}  // namespace vowlix::search
