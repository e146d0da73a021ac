// The search with rules 1 and 2 over a long right column on several
// threads: the column is cut at line ends into pieces, each piece is
// searched on its own (every run's outcome kept), each piece's solutions can
// be told on its own thread, and the outcome is told as one search over the
// whole column tells it, each piece's solutions in their place. The pieces
// may be handed in one by one as they are read, on any thread: the column
// need never be whole in memory.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "puzzle/batch_search.h"
#include "puzzle/search_sink.h"

namespace vowlix {

class PiecedSearch {
public:
    // `counts`, `alternation`: rules 1 and 2 ticked. The left column is a
    // box text; it and the letter sets must outlive the search. The pieces
    // of the right column come through SetPiece.
    PiecedSearch(bool counts, bool alternation, const std::vector<std::string_view>& letterSets,
                 std::string_view leftText);
    // The right column given whole (a box text), cut into at most `pieces`
    // pieces (1 or more) of about the same size.
    PiecedSearch(bool counts, bool alternation, const std::vector<std::string_view>& letterSets,
                 std::string_view leftText, std::string_view rightText, std::size_t pieces);
    PiecedSearch(const PiecedSearch&) = delete;
    PiecedSearch& operator=(const PiecedSearch&) = delete;

    // Makes `text` piece `k` (counting from 0 in column order): whole lines,
    // read as a box text, that must live until the piece is forgotten. Each
    // number is set once, on any thread, in any order; no number below the
    // highest may be left out, and piece 0 is set even for an empty column.
    void SetPiece(std::size_t k, std::string_view text);
    // The pieces set so far.
    std::size_t Pieces() const;
    // Searches piece `k`, at the same time as the others if wanted, each on
    // a thread of its own; `found` counts the solutions as they come.
    void RunPiece(std::size_t k, std::atomic<std::uint64_t>& found) { At(k).Keep(found); }
    // The runs in report order, and the place of run (`rule`, letter set
    // `setNumber`) in that order, as each piece's search orders them.
    std::size_t Runs() const { return ((counts_ ? 1 : 0) + (alternation_ ? 1 : 0)) * letterSets_.size(); }
    std::size_t RunPlace(std::int32_t rule, std::int64_t setNumber) const
    {
        return (rule == 2 && counts_ ? letterSets_.size() : 0) + static_cast<std::size_t>(setNumber - 1);
    }
    // Tells piece `k`'s solutions once it has run, run by run in report
    // order, each with its line's index within the piece: Solution calls
    // alone. Pieces may be told at the same time, each on a thread.
    void TellPiece(std::size_t k, SearchSink& sink) const { At(k).TellSolutions(sink); }
    // Lets piece `k`'s solutions go once told, and with them its text; the
    // runs are told all the same.
    void ForgetPiece(std::size_t k) { At(k).ForgetSolutions(); }
    // Tells the whole outcome in report order in two parts, each piece's
    // solutions left out. TellUntilPassed tells the runs up to the first
    // that passes the left column, its LeftPassed included, once piece 0
    // has run, and returns that run's place (Runs() when none passes): its
    // solutions come next. TellRest tells the rest once every piece has
    // run, calling solutions(place) where a later run's solutions go.
    std::size_t TellUntilPassed(SearchSink& sink) const
    {
        return BatchSearch<BoxTextColumn>::TellUntilPassed(At(0), sink);
    }
    template <class Solutions>
    void TellRest(std::size_t passed, SearchSink& sink, Solutions&& solutions) const
    {
        const std::size_t pieces = Pieces();
        const auto solvedAnywhere = [&](int rule, std::size_t set) {
            for (std::size_t k = 0; k < pieces; ++k) {
                if (At(k).Solved(rule, set)) return true;
            }
            return false;
        };
        BatchSearch<BoxTextColumn>::TellRest(At(0), passed, sink, solvedAnywhere, solutions);
    }

private:
    // A piece's column and its search, which reads the column by reference:
    // pieces never move once made.
    struct Piece {
        BoxTextColumn column{std::string_view()};
        std::optional<BatchSearch<BoxTextColumn>> search;
    };
    BatchSearch<BoxTextColumn>& At(std::size_t k);
    const BatchSearch<BoxTextColumn>& At(std::size_t k) const;

    const bool counts_;
    const bool alternation_;
    const std::vector<std::string_view>& letterSets_;
    BoxTextColumn left_;
    mutable std::mutex mutex_;  // over pieces_ itself, not the pieces
    std::deque<Piece> pieces_;
    std::size_t set_ = 0;  // the highest piece number set, plus one
};

}  // namespace vowlix
