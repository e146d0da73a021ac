// The three ways vowlix-search writes a search's outcome: the report lines
// as the window's results box shows them, the solution phrases alone, or one
// JSON object per run. Each takes the rule runs and the property runs.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string_view>
#include <vector>

#include "app/search/output_stream.h"
#include "app/search/piece_text.h"
#include "app/search/written_lines.h"
#include "puzzle/property_sink.h"
#include "puzzle/search.h"

namespace vowlix::search {

// The report, line by line: a CR inside a line (the solution and
// no-solution lines) is written as a line break, as the results box shows it.
// In a pieced search each piece's solution lines are made as ReportSink
// makes them.
class ReportLines final : public Report, public PieceFormatter {
public:
    explicit ReportLines(OutputStream& out) : out_(out) {}
    // The search empties the report before its first line: nothing has been
    // written yet, so there is nothing to take back.
    void Clear() override {}
    void Append(const std::string& line) override;

    void Format(const PiecedSearch& search, std::size_t k, PieceText& text) override;
    void WriteRun(std::span<PieceText* const> texts, std::size_t place) override;

private:
    OutputStream& out_;
};

// Passes every call on to `next` (or `nextProperties`) and counts the
// solutions; `found` may be read from another thread while the search runs.
class SolutionCounter final : public SearchSink, public PropertySink {
public:
    SolutionCounter(SearchSink& next, PropertySink& nextProperties) : next_(next), nextProperties_(nextProperties) {}
    void LeftFailed(std::int32_t rule, std::int64_t setNumber, std::int64_t wordNumber, bool countResult,
                    std::string_view phrase) override
    {
        next_.LeftFailed(rule, setNumber, wordNumber, countResult, phrase);
    }
    void LeftPassed(std::int32_t rule, std::int64_t setNumber) override { next_.LeftPassed(rule, setNumber); }
    void Solution(std::int32_t rule, std::int64_t setNumber, std::size_t rightIndex, std::string_view phrase) override
    {
        found.fetch_add(1, std::memory_order_relaxed);
        next_.Solution(rule, setNumber, rightIndex, phrase);
    }
    void NoSolution(std::int32_t rule, std::int64_t setNumber) override { next_.NoSolution(rule, setNumber); }

    void LeftFailed(std::size_t property, std::int64_t wordNumber, std::string_view phrase) override
    {
        nextProperties_.LeftFailed(property, wordNumber, phrase);
    }
    void LeftPassed(std::size_t property) override { nextProperties_.LeftPassed(property); }
    void Solution(std::size_t property, std::size_t rightIndex, std::string_view phrase) override
    {
        found.fetch_add(1, std::memory_order_relaxed);
        nextProperties_.Solution(property, rightIndex, phrase);
    }
    void NoSolution(std::size_t property) override { nextProperties_.NoSolution(property); }

    std::atomic<std::uint64_t> found{0};

private:
    SearchSink& next_;
    PropertySink& nextProperties_;
};

// Each solution phrase once, at its first solution, one per line. In a
// pieced search each piece drops the lines it offers again, the table of
// written texts is cut into one shard per thread, each filled on a thread
// from every piece's lines in report order, and each piece then writes what
// is left of its own.
class SolutionPhrases final : public SearchSink, public PropertySink, public PieceFormatter {
public:
    // `columnWhole`: the right column stays in memory through the search,
    // and the lines of a pieced search stay known by views of it, for the
    // solutions of later runs outside the pieces; else each piece's lines
    // are known by its formatted text alone, which goes once written.
    SolutionPhrases(OutputStream& out, bool columnWhole) : columnWhole_(columnWhole), written_(1), out_(out) {}
    ~SolutionPhrases() override { Finish(); }
    void LeftFailed(std::int32_t, std::int64_t, std::int64_t, bool, std::string_view) override {}
    void LeftPassed(std::int32_t, std::int64_t) override {}
    void Solution(std::int32_t, std::int64_t, std::size_t rightIndex, std::string_view phrase) override
    {
        Write(rightIndex, phrase);
    }
    void NoSolution(std::int32_t, std::int64_t) override {}
    void LeftFailed(std::size_t, std::int64_t, std::string_view) override {}
    void LeftPassed(std::size_t) override {}
    void Solution(std::size_t, std::size_t rightIndex, std::string_view phrase) override { Write(rightIndex, phrase); }
    void NoSolution(std::size_t) override {}
    // Writes the phrases still waiting.
    void Finish();

    void Start(std::size_t threads) override;
    bool WaitsForAllPieces() const override { return true; }
    void Format(const PiecedSearch& search, std::size_t k, PieceText& text) override;
    void Settle(const PiecedSearch& search, std::span<PieceText* const> texts) override;
    void WriteRun(std::span<PieceText* const> texts, std::size_t place) override;

    // The phrases written so far; may be read from another thread.
    std::atomic<std::uint64_t> phrasesWritten{0};

private:
    void Write(std::size_t rightIndex, std::string_view phrase);
    void WriteOldest();

    // A piece's lines, each at its first solution in the piece, and the
    // shard of each, for the shard's thread: its lines in report order. The
    // table of written texts numbers every piece's lines in column order and
    // keeps the numbers alone: the texts are the piece's formatted ones.
    struct ShardLine {
        std::uint32_t tag;   // the top half of the line's hash
        std::uint32_t line;  // its number in the piece
    };
    struct RunLines {
        std::size_t place;  // the run's place in report order
        std::uint32_t end;  // its lines in the piece end before this one
    };
    struct PieceLines {
        std::string_view text;                  // the piece's formatted lines
        std::vector<std::size_t> starts;        // where each line starts in it
        std::vector<std::string_view> phrases;  // the lines in the column, when it stays whole
        std::vector<RunLines> runs;
        std::vector<std::vector<ShardLine>> shards;
        std::vector<std::uint8_t> dropped;  // per line: an equal text comes first
        std::size_t first = 0;              // the number of its first line among every piece's
        std::atomic<bool> anyDropped{false};
        std::string_view Line(std::size_t i) const
        {
            if (!phrases.empty()) return phrases[i];
            const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : text.size();
            return text.substr(starts[i], end - 1 - starts[i]);
        }
    };
    // The text of line `number` among every piece's, then those written
    // outside the pieces.
    std::string_view NumberedLine(std::size_t number) const;
    // Drops, in shard `s`, each line whose text came before in report order.
    void DropRepeats(const PiecedSearch& search, std::size_t s);
    // Piece k's lines, made as the pieces come: none moves once made.
    PieceLines& Piece(std::size_t k);

    // New line numbers wait here a few solutions while their table slots
    // are fetched: looking the texts up one by one would wait on memory
    // for each.
    struct Waiting {
        std::uint64_t hash;
        std::string_view phrase;
    };
    static constexpr std::size_t kWaiting = 16;
    const bool columnWhole_;
    OfferedLines offered_;
    // The lines written outside the pieces, numbered in the table after
    // the pieces' lines.
    std::size_t piecesLines_ = 0;
    std::vector<std::string_view> writtenPhrases_;
    WrittenShards written_;
    OutputStream& out_;
    std::mutex piecesMutex_;
    std::deque<PieceLines> pieces_;
    std::size_t threads_ = 1;
    std::array<Waiting, kWaiting> waiting_;
    std::size_t oldest_ = 0;
    std::size_t count_ = 0;
};

// One JSON object per run, one per line:
//   {"rule":2,"letter_set_number":1,"letter_set":"aeiou","left_passed":false,
//    "failed_at":{"word":4,"phrase":"Lady Gaga"},"solutions":[]}
// A run that passed the left column has "failed_at":null and its solutions
// in right-column order. A property run names its property in place of the
// rule and letter set: {"property":"in alphabetical order","left_passed":...
// Texts are JSON strings; a byte that is not part of valid UTF-8 is written
// as U+FFFD. In a pieced search each piece writes its solutions with a comma
// before each; the run's first drops it.
class JsonRuns final : public SearchSink, public PropertySink, public PieceFormatter {
public:
    JsonRuns(const std::vector<std::string_view>& letterSets, OutputStream& out) : letterSets_(letterSets), out_(out) {}
    ~JsonRuns() override { Finish(); }
    void LeftFailed(std::int32_t rule, std::int64_t setNumber, std::int64_t wordNumber, bool countResult,
                    std::string_view phrase) override;
    void LeftPassed(std::int32_t rule, std::int64_t setNumber) override;
    void Solution(std::int32_t rule, std::int64_t setNumber, std::size_t rightIndex, std::string_view phrase) override;
    void NoSolution(std::int32_t rule, std::int64_t setNumber) override;
    void LeftFailed(std::size_t property, std::int64_t wordNumber, std::string_view phrase) override;
    void LeftPassed(std::size_t property) override;
    void Solution(std::size_t property, std::size_t rightIndex, std::string_view phrase) override;
    void NoSolution(std::size_t property) override;
    // Ends the run still open; the search's last run has no call after its
    // last solution.
    void Finish();

    void Format(const PiecedSearch& search, std::size_t k, PieceText& text) override;
    void WriteRun(std::span<PieceText* const> texts, std::size_t place) override;

private:
    void StartRun(std::int32_t rule, std::int64_t setNumber);
    void StartProperty(std::size_t property);
    void WriteFailure(std::int64_t wordNumber, std::string_view phrase);
    void OpenSolutions();
    void WriteSolution(std::string_view phrase);

    const std::vector<std::string_view>& letterSets_;
    OutputStream& out_;
    bool runOpen_ = false;
    bool firstSolution_ = true;
};

}  // namespace vowlix::search
