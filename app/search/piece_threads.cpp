// RunPieces with std::thread.
#include "app/search/piece_threads.h"

#include <exception>
#include <thread>
#include <vector>

namespace vowlix::search {

// Piece 0 runs on the calling thread, so four pieces start three threads. After the joins the
// lowest-numbered failing piece's exception is rethrown and the others are dropped.
void RunPieces(PiecedSearch& search, std::atomic<std::uint64_t>& found)
{
    std::vector<std::exception_ptr> errors(search.Pieces());
    const auto run = [&](std::size_t k) {
        try {
            search.RunPiece(k, found);
        } catch (...) {
            // An exception leaving a thread's function would end the program. Each piece has its
            // own slot, so no lock is needed.
            errors[k] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(search.Pieces());
    for (std::size_t k = 1; k < search.Pieces(); ++k) threads.emplace_back(run, k);
    run(0);
    for (std::thread& thread : threads) thread.join();
    for (const std::exception_ptr& error : errors) {
        if (error) std::rethrow_exception(error);
    }
}

}  // namespace vowlix::search
