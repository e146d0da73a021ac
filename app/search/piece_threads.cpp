// The pieced search's three steps.
#include "app/search/piece_threads.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace vowlix::search {

void RunPiecedSearch(PiecedSearch& search, std::size_t threads, PieceFormatter& format, SearchSink& sink,
                     std::atomic<std::uint64_t>& found)
{
    const std::size_t pieces = search.Pieces();
    std::vector<PieceText> texts(pieces);
    format.Start(pieces, threads);
    // The pieces formatted, and the first not yet written: whichever thread
    // finds the next one formatted writes it, while the others go on.
    const bool writeAsDone = !format.WaitsForAllPieces();
    std::vector<std::atomic<bool>> formatted(pieces);
    std::atomic<std::size_t> next{0};
    std::mutex writing;
    std::size_t passed = 0;  // the first run that passed the left column
    const auto writeFormatted = [&] {
        for (std::size_t k = next.load(); k < pieces && formatted[k].load(); k = next.load()) {
            if (k == 0) passed = search.TellUntilPassed(sink);
            if (passed < search.Runs()) format.WriteRun(std::span<PieceText>(texts).subspan(k, 1), passed);
            next.store(k + 1);
        }
    };
    RunOnThreads(threads, pieces, [&](std::size_t k) {
        search.RunPiece(k, found);
        format.Format(search, k, texts[k]);
        search.ForgetPiece(k);
        if (!writeAsDone) return;
        formatted[k].store(true);
        // One thread writes at a time; one that finds another writing
        // leaves its piece to it, or to the end.
        for (;;) {
            std::unique_lock<std::mutex> hold(writing, std::try_to_lock);
            if (!hold.owns_lock()) return;
            writeFormatted();
            hold.unlock();
            const std::size_t after = next.load();
            if (after == pieces || !formatted[after].load()) return;
        }
    });
    if (writeAsDone) {
        writeFormatted();
    } else {
        format.Settle(search, texts);
        passed = search.TellUntilPassed(sink);
        if (passed < search.Runs()) format.WriteRun(texts, passed);
    }
    search.TellRest(passed, sink, [&](std::size_t place) { format.WriteRun(texts, place); });
}

}  // namespace vowlix::search
