// The report lines, the solution list and the JSON runs.
#include "app/search/search_output.h"

#include <algorithm>
#include <string>

#include "app/search/json_text.h"
#include "app/search/piece_threads.h"
#include "puzzle/format_text.h"
#include "puzzle/phrase_properties.h"

namespace vowlix::search {

void ReportLines::Append(const std::string& line)
{
    std::string_view rest = line;
    for (std::size_t cr = rest.find('\r'); cr != std::string_view::npos; cr = rest.find('\r')) {
        out_.Write(rest.substr(0, cr));
        out_.Put('\n');
        rest.remove_prefix(cr + 1);
    }
    out_.Write(rest);
    out_.Put('\n');
}

void ReportLines::Format(const PiecedSearch& search, std::size_t k, PieceText& text)
{
    class PieceReport final : public Report {
    public:
        explicit PieceReport(std::string& text) : text_(text) {}
        void Clear() override {}
        void Append(const std::string& line) override
        {
            const std::size_t from = text_.size();
            text_.append(line);
            std::replace(text_.begin() + static_cast<std::ptrdiff_t>(from), text_.end(), '\r', '\n');
            text_.push_back('\n');
        }

    private:
        std::string& text_;
    };
    PieceReport lines(text.Text());
    ReportSink report(lines, [](const std::string&) {});
    ForEachPieceSolution(
        search, k,
        [&](std::int32_t rule, std::int64_t setNumber, std::size_t place, std::size_t index, std::string_view phrase) {
            text.Line(place);
            report.Solution(rule, setNumber, index, phrase);
        });
}

void ReportLines::WriteRun(std::span<PieceText> texts, std::size_t place)
{
    for (PieceText& text : texts) text.ForRun(place, [&](std::string_view bytes, std::uint64_t) { out_.Write(bytes); });
}

void SolutionPhrases::Write(std::size_t rightIndex, std::string_view phrase)
{
    if (!offered_.FirstOffer(rightIndex)) return;
    if (count_ == kWaiting) WriteOldest();
    const std::uint64_t hash = WrittenLines::Hash(phrase);
    written_.Fetch(hash);
    waiting_[(oldest_ + count_++) % kWaiting] = {hash, phrase};
}

void SolutionPhrases::WriteOldest()
{
    const Waiting& w = waiting_[oldest_];
    oldest_ = (oldest_ + 1) % kWaiting;
    --count_;
    if (!written_.Insert(w.hash, w.phrase)) return;
    phrasesWritten.fetch_add(1, std::memory_order_relaxed);
    out_.Write(w.phrase);
    out_.Put('\n');
}

void SolutionPhrases::Finish()
{
    while (count_ != 0) WriteOldest();
}

void SolutionPhrases::Start(std::size_t pieces)
{
    pieces_.assign(pieces, {});
    written_ = WrittenShards(text_, pieces);
}

void SolutionPhrases::Format(const PiecedSearch& search, std::size_t k, PieceText&)
{
    // Only the lines are gathered here: which stay depends on the pieces
    // before, and on the runs before in every piece.
    PieceLines& piece = pieces_[k];
    piece.shards.resize(written_.Shards());
    OfferedLines offered;
    ForEachPieceSolution(
        search, k, [&](std::int32_t, std::int64_t, std::size_t place, std::size_t index, std::string_view phrase) {
            if (!offered.FirstOffer(index)) return;
            const std::uint64_t hash = WrittenLines::Hash(phrase);
            piece.shards[written_.ShardOf(hash)].push_back(
                {hash, place, static_cast<std::uint32_t>(piece.candidates.size())});
            piece.candidates.push_back({phrase, place});
        });
}

void SolutionPhrases::DropRepeats(const PiecedSearch& search, std::size_t s)
{
    // Lines a few ahead are fetched while one is looked up.
    constexpr std::size_t kAhead = 8;
    WrittenLines& table = written_.Shard(s);
    std::vector<std::size_t> next(pieces_.size());
    for (std::size_t place = 0; place < search.Runs(); ++place) {
        for (std::size_t k = 0; k < pieces_.size(); ++k) {
            PieceLines& piece = pieces_[k];
            const std::vector<ShardLine>& lines = piece.shards[s];
            for (std::size_t& i = next[k]; i < lines.size() && lines[i].place == place; ++i) {
                if (i + kAhead < lines.size()) table.Fetch(lines[i + kAhead].hash);
                const std::uint32_t c = lines[i].candidate;
                if (!table.Insert(lines[i].hash, piece.candidates[c].phrase)) piece.dropped[c] = 1;
            }
        }
    }
}

void SolutionPhrases::Settle(const PiecedSearch& search, std::span<PieceText> texts)
{
    // Each candidate's flag is written by its shard's thread alone.
    for (PieceLines& piece : pieces_) piece.dropped.assign(piece.candidates.size(), 0);
    RunOnThreads(written_.Shards(), [&](std::size_t s) { DropRepeats(search, s); });
    RunOnThreads(pieces_.size(), [&](std::size_t k) {
        PieceLines& piece = pieces_[k];
        PieceText& text = texts[k];
        for (std::size_t c = 0; c < piece.candidates.size(); ++c) {
            if (piece.dropped[c] != 0) continue;
            text.Line(piece.candidates[c].place);
            text.Text().append(piece.candidates[c].phrase).push_back('\n');
        }
        piece = {};
    });
}

void SolutionPhrases::WriteRun(std::span<PieceText> texts, std::size_t place)
{
    for (PieceText& text : texts) {
        text.ForRun(place, [&](std::string_view bytes, std::uint64_t lines) {
            out_.Write(bytes);
            phrasesWritten.fetch_add(lines, std::memory_order_relaxed);
        });
    }
}

void JsonRuns::StartRun(std::int32_t rule, std::int64_t setNumber)
{
    Finish();
    out_.Write(
        FormatText("{\"rule\":%d,\"letter_set_number\":%d,\"letter_set\":%s",
                   {std::int64_t{rule}, setNumber, JsonString(letterSets_[static_cast<std::size_t>(setNumber - 1)])}));
}

void JsonRuns::StartProperty(std::size_t property)
{
    Finish();
    out_.Write(FormatText("{\"property\":%s", {JsonString(kPhraseProperties[property].name)}));
}

void JsonRuns::WriteFailure(std::int64_t wordNumber, std::string_view phrase)
{
    out_.Write(FormatText(",\"left_passed\":false,\"failed_at\":{\"word\":%d,\"phrase\":%s},\"solutions\":[]}\n",
                          {wordNumber, JsonString(phrase)}));
}

void JsonRuns::OpenSolutions()
{
    out_.Write(",\"left_passed\":true,\"failed_at\":null,\"solutions\":[");
    runOpen_ = true;
    firstSolution_ = true;
}

void JsonRuns::WriteSolution(std::string_view phrase)
{
    if (!firstSolution_) out_.Put(',');
    firstSolution_ = false;
    out_.Write(JsonString(phrase));
}

void JsonRuns::LeftFailed(std::int32_t rule, std::int64_t setNumber, std::int64_t wordNumber, bool,
                          std::string_view phrase)
{
    StartRun(rule, setNumber);
    WriteFailure(wordNumber, phrase);
}

void JsonRuns::LeftPassed(std::int32_t rule, std::int64_t setNumber)
{
    StartRun(rule, setNumber);
    OpenSolutions();
}

void JsonRuns::Solution(std::int32_t, std::int64_t, std::size_t, std::string_view phrase) { WriteSolution(phrase); }

void JsonRuns::NoSolution(std::int32_t, std::int64_t) { Finish(); }

void JsonRuns::LeftFailed(std::size_t property, std::int64_t wordNumber, std::string_view phrase)
{
    StartProperty(property);
    WriteFailure(wordNumber, phrase);
}

void JsonRuns::LeftPassed(std::size_t property)
{
    StartProperty(property);
    OpenSolutions();
}

void JsonRuns::Solution(std::size_t, std::size_t, std::string_view phrase) { WriteSolution(phrase); }

void JsonRuns::NoSolution(std::size_t) { Finish(); }

void JsonRuns::Format(const PiecedSearch& search, std::size_t k, PieceText& text)
{
    ForEachPieceSolution(search, k,
                         [&](std::int32_t, std::int64_t, std::size_t place, std::size_t, std::string_view phrase) {
                             text.Line(place);
                             text.Text().push_back(',');
                             text.Text().append(JsonString(phrase));
                         });
}

void JsonRuns::WriteRun(std::span<PieceText> texts, std::size_t place)
{
    for (PieceText& text : texts) {
        text.ForRun(place, [&](std::string_view bytes, std::uint64_t) {
            if (firstSolution_) bytes.remove_prefix(1);
            firstSolution_ = false;
            out_.Write(bytes);
        });
    }
}

void JsonRuns::Finish()
{
    if (!runOpen_) return;
    out_.Write("]}\n");
    runOpen_ = false;
}

}  // namespace vowlix::search
