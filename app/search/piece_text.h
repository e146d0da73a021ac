// The solutions of one piece of a pieced search, formatted on the piece's
// own thread while the others still search, and how a format makes them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/search_pieces.h"

namespace vowlix::search {

// A piece's formatted lines, run by run in report order: one segment for
// each run with solutions in the piece.
class PieceText {
public:
    struct Segment {
        std::size_t place;  // the run's place in report order
        std::size_t begin;  // where its bytes start in the text
        std::uint64_t lines;
    };

    // Starts a line of the run at `place`; its bytes are then appended.
    void Line(std::size_t place)
    {
        if (segments_.empty() || segments_.back().place != place) segments_.push_back({place, text_.size(), 0});
        ++segments_.back().lines;
    }
    std::string& Text() { return text_; }
    // Once the lines are in: they wait for their turn at their own size, not
    // the up to twice as much a text grown by doubling holds.
    void Fit() { text_.shrink_to_fit(); }
    // Takes line i out, for every i where drop[i] != 0: lines that end in
    // an LF, one for each Line call.
    void Drop(const std::vector<std::uint8_t>& drop);

    // Hands the bytes and the line count of run `place`'s segment, if the
    // piece has one, to visit(bytes, lines). Runs are asked for in report
    // order.
    template <class Visit>
    void ForRun(std::size_t place, Visit&& visit)
    {
        if (next_ == segments_.size() || segments_[next_].place != place) return;
        const std::size_t begin = segments_[next_].begin;
        const std::uint64_t lines = segments_[next_].lines;
        ++next_;
        const std::size_t end = next_ == segments_.size() ? text_.size() : segments_[next_].begin;
        visit(std::string_view(text_).substr(begin, end - begin), lines);
        // All handed out: the bytes are not needed again.
        if (next_ == segments_.size()) text_ = std::string();
    }

private:
    std::string text_;
    std::vector<Segment> segments_;
    std::size_t next_ = 0;  // the first segment ForRun has not handed out
};

// Hands each solution of piece `k` of `search` to
// solution(rule, setNumber, place, index, phrase), run by run in report
// order; `place` is the run's place in that order, `index` the line's within
// the piece.
template <class Take>
void ForEachPieceSolution(const PiecedSearch& search, std::size_t k, Take&& solution)
{
    class Visit final : public SearchSink {
    public:
        Visit(const PiecedSearch& search, Take& solution) : search_(search), solution_(solution) {}
        void LeftFailed(std::int32_t, std::int64_t, std::int64_t, bool, std::string_view) override {}
        void LeftPassed(std::int32_t, std::int64_t) override {}
        void Solution(std::int32_t rule, std::int64_t setNumber, std::size_t index, std::string_view phrase) override
        {
            solution_(rule, setNumber, search_.RunPlace(rule, setNumber), index, phrase);
        }
        void NoSolution(std::int32_t, std::int64_t) override {}

    private:
        const PiecedSearch& search_;
        Take& solution_;
    };
    Visit visit(search, solution);
    search.TellPiece(k, visit);
}

inline void PieceText::Drop(const std::vector<std::uint8_t>& drop)
{
    std::size_t from = 0;
    std::size_t to = 0;
    std::size_t line = 0;
    for (Segment& segment : segments_) {
        const std::size_t begin = to;
        std::uint64_t kept = 0;
        for (std::uint64_t n = 0; n < segment.lines; ++n, ++line) {
            const std::size_t end = text_.find('\n', from) + 1;
            if (drop[line] == 0) {
                std::copy(text_.begin() + static_cast<std::ptrdiff_t>(from),
                          text_.begin() + static_cast<std::ptrdiff_t>(end),
                          text_.begin() + static_cast<std::ptrdiff_t>(to));
                to += end - from;
                ++kept;
            }
            from = end;
        }
        segment.begin = begin;
        segment.lines = kept;
    }
    text_.resize(to);
    std::erase_if(segments_, [](const Segment& segment) { return segment.lines == 0; });
}

// A format's part in a pieced search.
class PieceFormatter {
public:
    virtual ~PieceFormatter() = default;
    // Before any piece runs, on `threads` threads; the pieces are counted
    // as they come.
    virtual void Start(std::size_t threads) { (void)threads; }
    // On piece `k`'s thread, once it was searched: its solutions into `text`,
    // which is then fitted.
    virtual void Format(const PiecedSearch& search, std::size_t k, PieceText& text) = 0;
    // True when nothing is written before every piece is formatted and
    // Settle has run; else each piece's solutions of the first run that
    // passes the left column are written as soon as it and the pieces
    // before it are formatted, while the others search.
    virtual bool WaitsForAllPieces() const { return false; }
    // Once every piece is formatted, before the rest is written: work that
    // needs all pieces, on the threads Start was told of.
    virtual void Settle(const PiecedSearch& search, std::span<PieceText* const> texts)
    {
        (void)search;
        (void)texts;
    }
    // Writes the solutions of the run at `place`, every piece's of `texts`
    // in column order, where the report has them.
    virtual void WriteRun(std::span<PieceText* const> texts, std::size_t place) = 0;
};

}  // namespace vowlix::search
