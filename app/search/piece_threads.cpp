// The pieced search's three steps.
#include "app/search/piece_threads.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace vowlix::search {
namespace {

// Each piece's formatted lines, and whether they are ready, made as the
// pieces come: no entry moves once made.
class PieceEntries {
public:
    struct Entry {
        PieceText text;
        std::atomic<bool> formatted{false};
    };
    Entry& At(std::size_t k)
    {
        const std::lock_guard<std::mutex> hold(mutex_);
        while (entries_.size() <= k) entries_.emplace_back();
        return entries_[k];
    }
    // Piece k's lines if they are formatted.
    PieceText* Formatted(std::size_t k)
    {
        const std::lock_guard<std::mutex> hold(mutex_);
        if (k >= entries_.size() || !entries_[k].formatted.load()) return nullptr;
        return &entries_[k].text;
    }
    std::vector<PieceText*> All(std::size_t pieces)
    {
        std::vector<PieceText*> all;
        for (std::size_t k = 0; k < pieces; ++k) all.push_back(&At(k).text);
        return all;
    }

private:
    std::mutex mutex_;
    std::deque<Entry> entries_;
};

}  // namespace

bool RunPiecedSearch(PiecedSearch& search, const NextPiece& next, std::size_t threads, PieceFormatter& format,
                     SearchSink& sink, std::atomic<std::uint64_t>& found, const std::function<bool()>& mayWrite)
{
    PieceEntries entries;
    format.Start(threads);
    // The pieces formatted, and the first not yet written: whichever thread
    // finds the next one formatted writes it, while the others go on.
    const bool writeAsDone = !mayWrite && !format.WaitsForAllPieces();
    std::atomic<std::size_t> nextToWrite{0};
    std::mutex writing;
    std::size_t passed = 0;  // the first run that passed the left column
    const auto writeFormatted = [&] {
        for (std::size_t k = nextToWrite.load();; k = nextToWrite.load()) {
            PieceText* const text = entries.Formatted(k);
            if (text == nullptr) return;
            if (k == 0) passed = search.TellUntilPassed(sink);
            if (passed < search.Runs()) format.WriteRun(std::span<PieceText* const>(&text, 1), passed);
            nextToWrite.store(k + 1);
        }
    };
    RunOnThreads(threads, threads, [&](std::size_t worker) {
        while (const std::optional<std::size_t> piece = next(worker)) {
            const std::size_t k = *piece;
            PieceEntries::Entry& entry = entries.At(k);
            search.RunPiece(k, found);
            format.Format(search, k, entry.text);
            search.ForgetPiece(k);
            if (!writeAsDone) continue;
            entry.formatted.store(true);
            // One thread writes at a time; one that finds another writing
            // leaves its piece to it, or to the end.
            for (;;) {
                std::unique_lock<std::mutex> hold(writing, std::try_to_lock);
                if (!hold.owns_lock()) break;
                writeFormatted();
                hold.unlock();
                if (entries.Formatted(nextToWrite.load()) == nullptr) break;
            }
        }
    });
    const std::vector<PieceText*> texts = entries.All(search.Pieces());
    if (writeAsDone) {
        writeFormatted();
    } else {
        if (mayWrite && !mayWrite()) return false;
        format.Settle(search, texts);
        passed = search.TellUntilPassed(sink);
        if (passed < search.Runs()) format.WriteRun(texts, passed);
    }
    search.TellRest(passed, sink, [&](std::size_t place) { format.WriteRun(texts, place); });
    return true;
}

NextPiece PiecesSet(const PiecedSearch& search)
{
    auto given = std::make_shared<std::atomic<std::size_t>>(0);
    const std::size_t pieces = search.Pieces();
    return [given, pieces](std::size_t) -> std::optional<std::size_t> {
        const std::size_t k = given->fetch_add(1);
        if (k >= pieces) return std::nullopt;
        return k;
    };
}

}  // namespace vowlix::search
