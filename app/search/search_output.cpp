// The report lines, the solution list and the JSON runs.
#include "app/search/search_output.h"

#include <algorithm>
#include <string>

#include "app/search/json_text.h"
#include "app/search/piece_threads.h"
#include "puzzle/format_text.h"
#include "puzzle/phrase_properties.h"
#include "puzzle/search_report.h"

namespace vowlix::search {

// Writes up to each CR, puts an LF in its place and goes on behind it, so "a\rb" goes out as
// "a\nb\n". A line without a CR takes only the last two calls.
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
    // A run's lines differ only in the phrase: the text around it is made
    // once per run, as ReportSink makes it, its CR already a line break.
    std::size_t run = 0;
    std::string head;
    std::string tail;
    // Remakes head and tail only when the run changes. The tail is the whole line formatted with
    // an empty phrase, less the head's length, so both must be cut before CR becomes LF or after
    // it alike; the swap keeps every length.
    const auto runText = [&](std::int32_t rule, std::int64_t setNumber, std::size_t place) {
        if (!head.empty() && place == run) return;
        run = place;
        head = FormatText(kSolution.substr(0, kSolution.find("%s")), {std::int64_t{rule}, setNumber});
        tail = FormatText(kSolution, {std::int64_t{rule}, setNumber, std::string_view{}}).substr(head.size());
        std::replace(head.begin(), head.end(), '\r', '\n');
        std::replace(tail.begin(), tail.end(), '\r', '\n');
        tail.push_back('\n');
    };
    // The text is made at its size at once: grown by doubling, and fitted
    // after, it would be copied and faulted in about three times over.
    std::size_t bytes = 0;
    // This pass only adds up sizes. The sum is exact because turning CR into LF in the second pass
    // changes no length.
    ForEachPieceSolution(
        search, k,
        [&](std::int32_t rule, std::int64_t setNumber, std::size_t place, std::size_t, std::string_view phrase) {
            runText(rule, setNumber, place);
            bytes += head.size() + phrase.size() + tail.size();
        });
    std::string& out = text.Text();
    out.reserve(bytes);
    head.clear();
    ForEachPieceSolution(
        search, k,
        [&](std::int32_t rule, std::int64_t setNumber, std::size_t place, std::size_t, std::string_view phrase) {
            runText(rule, setNumber, place);
            // Must come before the append: a new segment begins at the text's size at this moment.
            text.Line(place);
            out.append(head);
            const std::size_t at = out.size();
            out.append(phrase);
            // Only the phrase just added is searched and changed, from `at` to the end; head and
            // tail had their CRs replaced when they were made.
            if (phrase.find('\r') != std::string_view::npos) {
                std::replace(out.begin() + static_cast<std::ptrdiff_t>(at), out.end(), '\r', '\n');
            }
            out.append(tail);
        });
    text.Fit();
}

// The texts are in column order, so the run's lines come out in that order too. A piece without
// solutions in the run is passed over by ForRun, which expects the runs in report order.
void ReportLines::WriteRun(std::span<PieceText* const> texts, std::size_t place)
{
    for (PieceText* text : texts) {
        text->ForRun(place, [&](std::string_view bytes, std::uint64_t) { out_.Write(bytes); });
    }
}

// Phrases wait in a ring of kWaiting slots between the fetch of their hash's place in the table
// and the lookup there. With oldest_ at 2 and count_ at 3, the new one goes to slot 5 % kWaiting;
// a full ring first gives up its oldest, so the order of the output is kept.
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
    // The reference stays good although oldest_ moves on at once: the slot is filled again only by
    // a later Write.
    const Waiting& w = waiting_[oldest_];
    oldest_ = (oldest_ + 1) % kWaiting;
    --count_;
    // Lines written here are numbered after all lines of the pieces: with piecesLines_ at 100 and
    // three phrases written, this one is 103, which NumberedLine looks up as writtenPhrases_[3].
    // The number is therefore taken before the push_back.
    const std::size_t number = piecesLines_ + writtenPhrases_.size();
    if (!written_.Insert(w.hash, number, [&](std::size_t other) { return NumberedLine(other) == w.phrase; })) return;
    writtenPhrases_.push_back(w.phrase);
    phrasesWritten.fetch_add(1, std::memory_order_relaxed);
    out_.Write(w.phrase);
    out_.Put('\n');
}

// Up to kWaiting phrases are still unwritten until this runs, so it has to follow the last Write.
void SolutionPhrases::Finish()
{
    while (count_ != 0) WriteOldest();
}

void SolutionPhrases::Start(std::size_t threads)
{
    pieces_.clear();
    threads_ = threads;
    // Settled before any piece is formatted, since Format sizes each piece's shard lists by the
    // number of shards.
    written_ = WrittenShards(threads);
}

// Pieces may arrive in any order, so the entries before k are made as well. The caller uses the
// reference after the lock is released, while other threads add entries: growing pieces_ must
// never move those already there.
SolutionPhrases::PieceLines& SolutionPhrases::Piece(std::size_t k)
{
    const std::lock_guard<std::mutex> hold(piecesMutex_);
    while (pieces_.size() <= k) pieces_.emplace_back();
    return pieces_[k];
}

void SolutionPhrases::Format(const PiecedSearch& search, std::size_t k, PieceText& text)
{
    // Each line at its first solution in the piece goes into the text now;
    // the few whose text comes before, in another piece or an earlier run,
    // are taken out once every piece is done.
    PieceLines& piece = Piece(k);
    piece.shards.resize(written_.Shards());
    // The text is made at its size at once: grown by doubling, and fitted
    // after, it would be copied and faulted in about three times over.
    std::size_t bytes = 0;
    std::size_t lines = 0;
    OfferedLines counted;
    ForEachPieceSolution(search, k,
                         [&](std::int32_t, std::int64_t, std::size_t, std::size_t index, std::string_view phrase) {
                             if (!counted.FirstOffer(index)) return;
                             bytes += phrase.size() + 1;
                             ++lines;
                         });
    text.Text().reserve(bytes);
    piece.starts.reserve(lines);
    if (columnWhole_) piece.phrases.reserve(lines);
    // A fresh record for the second pass: `counted` has already seen every line and would turn
    // them all away.
    OfferedLines offered;
    ForEachPieceSolution(
        search, k, [&](std::int32_t, std::int64_t, std::size_t place, std::size_t index, std::string_view phrase) {
            if (!offered.FirstOffer(index)) return;
            const std::uint64_t hash = WrittenLines::Hash(phrase);
            const auto line = static_cast<std::uint32_t>(piece.starts.size());
            // The shard is chosen by the whole hash, but only its upper 32 bits are kept with the
            // line: 0x0123456789abcdef leaves the tag 0x01234567. Lines enter each shard in rising
            // order, which DropRepeats relies on.
            piece.shards[written_.ShardOf(hash)].push_back({static_cast<std::uint32_t>(hash >> 32), line});
            if (piece.runs.empty() || piece.runs.back().place != place) piece.runs.push_back({place, line});
            piece.runs.back().end = line + 1;
            piece.starts.push_back(text.Text().size());
            if (columnWhole_) piece.phrases.push_back(phrase);
            text.Line(place);
            text.Text().append(phrase).push_back('\n');
        });
    text.Fit();
    // Taken only after Fit, since shrinking may move the bytes.
    piece.text = text.Text();
    piece.dropped.assign(piece.starts.size(), 0);
}

// Finds the last piece whose first number is not above `number`. With firsts 0, 5, 5 and 9, number
// 5 belongs to the third piece: the second is empty, and upper_bound steps past it. Needs the
// numbering that Settle makes.
std::string_view SolutionPhrases::NumberedLine(std::size_t number) const
{
    if (number >= piecesLines_) return writtenPhrases_[number - piecesLines_];
    const auto after = std::upper_bound(pieces_.begin(), pieces_.end(), number,
                                        [](std::size_t n, const PieceLines& piece) { return n < piece.first; });
    const PieceLines& piece = *(after - 1);
    return piece.Line(number - piece.first);
}

// Keeps the first of equal lines in report order and marks the later ones. Equal texts have equal
// hashes and so share a shard, which lets each shard be worked through on its own thread. Going by
// run first and piece second is what makes the first line met the first in the report.
void SolutionPhrases::DropRepeats(const PiecedSearch& search, std::size_t s)
{
    // Lines a few ahead are fetched while one is looked up.
    constexpr std::size_t kAhead = 8;
    WrittenLines& table = written_.Shard(s);
    std::size_t lines = 0;
    for (const PieceLines& piece : pieces_) lines += piece.shards[s].size();
    table.Reserve(lines);
    std::vector<std::size_t> next(pieces_.size());  // each piece's next line in the shard
    std::vector<std::size_t> run(pieces_.size());   // and the next of its runs
    for (std::size_t place = 0; place < search.Runs(); ++place) {
        for (std::size_t k = 0; k < pieces_.size(); ++k) {
            PieceLines& piece = pieces_[k];
            // The piece has no lines of its own in this run; its cursor stays until the run it
            // points to comes up.
            if (run[k] == piece.runs.size() || piece.runs[run[k]].place != place) continue;
            const std::uint32_t end = piece.runs[run[k]++].end;
            const std::vector<ShardLine>& shard = piece.shards[s];
            for (std::size_t& i = next[k]; i < shard.size() && shard[i].line < end; ++i) {
                if (i + kAhead < shard.size()) table.Fetch(std::uint64_t{shard[i + kAhead].tag} << 32);
                const ShardLine line = shard[i];
                // Different texts can share a 32-bit tag, so the texts themselves decide.
                const auto same = [&](std::size_t other) { return NumberedLine(other) == piece.Line(line.line); };
                if (!table.Insert(std::uint64_t{line.tag} << 32, piece.first + line.line, same)) {
                    // A line is in one shard only, so no two threads write the same byte;
                    // anyDropped may be set by several shards' threads and is atomic for that.
                    piece.dropped[line.line] = 1;
                    piece.anyDropped.store(true, std::memory_order_relaxed);
                }
            }
        }
    }
}

// Numbers the lines across the pieces, finds the repeats, then takes them out. The numbers must be
// in place first, as NumberedLine searches by them.
void SolutionPhrases::Settle(const PiecedSearch& search, std::span<PieceText* const> texts)
{
    std::size_t first = 0;
    for (PieceLines& piece : pieces_) {
        piece.first = first;
        first += piece.starts.size();
    }
    piecesLines_ = first;
    RunOnThreads(threads_, written_.Shards(), [&](std::size_t s) { DropRepeats(search, s); });
    // Starts only when every shard is done: until then any shard's thread may read any piece's
    // text for a comparison, and Drop moves the bytes.
    RunOnThreads(threads_, pieces_.size(), [&](std::size_t k) {
        PieceLines& piece = pieces_[k];
        if (piece.anyDropped.load(std::memory_order_relaxed)) texts[k]->Drop(piece.dropped);
        piece.text = {};
        piece.starts = {};
        // When columnWhole_ is set the phrases outlive the rest, so that later lines can still be
        // compared with those of the pieces.
        if (!columnWhole_) piece.phrases = {};
        piece.runs = {};
        piece.shards = {};
        piece.dropped = {};
    });
}

void SolutionPhrases::WriteRun(std::span<PieceText* const> texts, std::size_t place)
{
    for (PieceText* text : texts) {
        text->ForRun(place, [&](std::string_view bytes, std::uint64_t lines) {
            // Drop has lowered the segment's count to the lines it kept, so repeats are not
            // counted.
            phrasesWritten.fetch_add(lines, std::memory_order_relaxed);
            out_.Write(bytes);
        });
    }
}

// Ends the run before, if it is open, and begins a JSON object that WriteFailure or OpenSolutions
// must continue. Set numbers start at 1: set 1 is letterSets_[0].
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

// Closes the object itself and leaves runOpen_ false, so the next Finish adds nothing.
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

// Closes the still empty list. A run with solutions stays open until the next run starts or Finish
// is called.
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
                             // A piece cannot know whether an earlier one has solutions in the
                             // same run, so every solution gets a comma in front.
                             text.Text().push_back(',');
                             text.Text().append(JsonString(phrase));
                         });
    text.Fit();
}

void JsonRuns::WriteRun(std::span<PieceText* const> texts, std::size_t place)
{
    for (PieceText* text : texts) {
        text->ForRun(place, [&](std::string_view bytes, std::uint64_t) {
            // The run's first segment loses its leading comma: ,"a","b" and ,"c" from two pieces
            // become "a","b","c". A segment is never empty here, and LeftPassed must have set
            // firstSolution_ for this run before.
            if (firstSolution_) bytes.remove_prefix(1);
            firstSolution_ = false;
            out_.Write(bytes);
        });
    }
}

// Does nothing when no run is open, so it may be called again at no cost.
void JsonRuns::Finish()
{
    if (!runOpen_) return;
    out_.Write("]}\n");
    runOpen_ = false;
}

}  // namespace vowlix::search
