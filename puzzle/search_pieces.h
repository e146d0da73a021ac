// The search with rules 1 and 2 over a long right column on several
// threads: the column is cut at line ends into pieces, each piece is
// searched on its own (every run's outcome kept), each piece's solutions can
// be told on its own thread, and the outcome is told as one search over the
// whole column tells it, each piece's solutions in their place.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "puzzle/batch_search.h"
#include "puzzle/search_sink.h"

namespace vowlix {

class PiecedSearch {
public:
    // `counts`, `alternation`: rules 1 and 2 ticked. The columns are box
    // texts, the right one cut into at most `pieces` pieces (1 or more) of
    // about the same size; the inputs must outlive the search.
    PiecedSearch(bool counts, bool alternation, const std::vector<std::string_view>& letterSets,
                 std::string_view leftText, std::string_view rightText, std::size_t pieces);
    PiecedSearch(const PiecedSearch&) = delete;
    PiecedSearch& operator=(const PiecedSearch&) = delete;

    std::size_t Pieces() const { return searches_.size(); }
    // Searches piece `k`, at the same time as the others if wanted, each on
    // a thread of its own; `found` counts the solutions as they come.
    void RunPiece(std::size_t k, std::atomic<std::uint64_t>& found) { searches_[k].Keep(found); }
    // The runs in report order, and the place of run (`rule`, letter set
    // `setNumber`) in that order.
    std::size_t Runs() const { return searches_.front().Runs(); }
    std::size_t RunPlace(std::int32_t rule, std::int64_t setNumber) const
    {
        return searches_.front().RunPlace(rule, static_cast<std::size_t>(setNumber - 1));
    }
    // Tells piece `k`'s solutions once it has run, run by run in report
    // order, each with its line's index within the piece: Solution calls
    // alone. Pieces may be told at the same time, each on a thread.
    void TellPiece(std::size_t k, SearchSink& sink) const { searches_[k].TellSolutions(sink); }
    // Lets piece `k`'s solutions go once told; the runs are told all the
    // same.
    void ForgetPiece(std::size_t k) { searches_[k].ForgetSolutions(); }
    // Tells the whole outcome in report order in two parts, each piece's
    // solutions left out. TellUntilPassed tells the runs up to the first
    // that passes the left column, its LeftPassed included, once piece 0
    // has run, and returns that run's place (Runs() when none passes): its
    // solutions come next. TellRest tells the rest once every piece has
    // run, calling solutions(place) where a later run's solutions go.
    std::size_t TellUntilPassed(SearchSink& sink) const
    {
        return BatchSearch<BoxTextColumn>::TellUntilPassed(searches_.front(), sink);
    }
    template <class Solutions>
    void TellRest(std::size_t passed, SearchSink& sink, Solutions&& solutions) const
    {
        BatchSearch<BoxTextColumn>::TellRest(searches_, passed, sink, solutions);
    }

private:
    BoxTextColumn left_;
    std::vector<BoxTextColumn> pieces_;
    std::vector<BatchSearch<BoxTextColumn>> searches_;
};

}  // namespace vowlix
