// RunOnThreads with std::thread, and the pieced search's three steps.
#include "app/search/piece_threads.h"

#include <exception>
#include <thread>
#include <vector>

namespace vowlix::search {

void RunOnThreads(std::size_t count, const std::function<void(std::size_t)>& work)
{
    std::vector<std::exception_ptr> errors(count);
    const auto run = [&](std::size_t k) {
        try {
            work(k);
        } catch (...) {
            errors[k] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(count);
    for (std::size_t k = 1; k < count; ++k) threads.emplace_back(run, k);
    if (count != 0) run(0);
    for (std::thread& thread : threads) thread.join();
    for (const std::exception_ptr& error : errors) {
        if (error) std::rethrow_exception(error);
    }
}

void RunPiecedSearch(PiecedSearch& search, PieceFormatter& format, SearchSink& sink, std::atomic<std::uint64_t>& found)
{
    std::vector<PieceText> texts(search.Pieces());
    format.Start(search.Pieces());
    RunOnThreads(search.Pieces(), [&](std::size_t k) {
        search.RunPiece(k, found);
        format.Format(search, k, texts[k]);
    });
    format.Settle(search, texts);
    search.TellRuns(sink, [&](std::size_t place) { format.WriteRun(texts, place); });
}

}  // namespace vowlix::search
