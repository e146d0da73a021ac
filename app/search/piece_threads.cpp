// RunOnThreads with std::thread, and the pieced search's three steps.
#include "app/search/piece_threads.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

namespace vowlix::search {

void RunOnThreads(std::size_t threads, std::size_t tasks, const std::function<void(std::size_t)>& work)
{
    threads = std::min(threads, tasks);
    std::atomic<std::size_t> next{0};
    std::vector<std::exception_ptr> errors(threads);
    const auto run = [&](std::size_t t) {
        try {
            for (std::size_t k = next++; k < tasks; k = next++) work(k);
        } catch (...) {
            errors[t] = std::current_exception();
            // The others stop at their next task.
            next = tasks;
        }
    };
    std::vector<std::thread> started;
    started.reserve(threads);
    for (std::size_t t = 1; t < threads; ++t) started.emplace_back(run, t);
    if (threads != 0) run(0);
    for (std::thread& thread : started) thread.join();
    for (const std::exception_ptr& error : errors) {
        if (error) std::rethrow_exception(error);
    }
}

void RunPiecedSearch(PiecedSearch& search, std::size_t threads, PieceFormatter& format, SearchSink& sink,
                     std::atomic<std::uint64_t>& found)
{
    std::vector<PieceText> texts(search.Pieces());
    format.Start(search.Pieces(), threads);
    RunOnThreads(threads, search.Pieces(), [&](std::size_t k) {
        search.RunPiece(k, found);
        format.Format(search, k, texts[k]);
    });
    format.Settle(search, texts);
    search.TellRuns(sink, [&](std::size_t place) { format.WriteRun(texts, place); });
}

}  // namespace vowlix::search
