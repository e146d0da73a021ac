// Work shared out over threads: the search's pieces, discovery's right
// column, the shards of a table.
#pragma once

#include <cstddef>
#include <functional>

namespace vowlix {

// Runs work(k) for every k below `tasks` on `threads` threads, this one
// and new ones, each taking the next k in turn, and returns when all are
// done. What a call throws is thrown here once all have stopped.
void RunOnThreads(std::size_t threads, std::size_t tasks, const std::function<void(std::size_t)>& work);

}  // namespace vowlix
