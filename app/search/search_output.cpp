// The report lines, the solution list and the JSON runs.
#include "app/search/search_output.h"

#include <string>

#include "app/search/json_text.h"
#include "puzzle/format_text.h"
#include "puzzle/phrase_properties.h"

namespace vowlix::search {

// Turns search callbacks into output text in three forms. Report lines are split at each CR, so
// "a\rb" becomes two lines. Solution phrases pass through a ring of waiting entries and leave it
// in the order they came, without repeats. JSON runs are built piecemeal: a failed run is written
// whole, while a passed one stays open for its solutions until Finish closes it.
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

void SolutionPhrases::Write(std::size_t rightIndex, std::string_view phrase)
{
    // The first of two filters: this one goes by line number, and Insert in WriteOldest later
    // drops a text already written from another line.
    if (!written_.FirstOffer(rightIndex)) return;
    if (count_ == kWaiting) WriteOldest();
    const std::uint64_t hash = WrittenLines::Hash(phrase);
    written_.Fetch(hash);
    // The slot after the newest: with oldest_ 14 and count_ 3, 17 % 16 gives slot 1. A full ring
    // has just given up its oldest, so no waiting entry is overwritten.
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

void JsonRuns::StartRun(std::int32_t rule, std::int64_t setNumber)
{
    // A passed run with solutions gets no closing call of its own, so the next run closes it here.
    Finish();
    // Set numbers count from 1: set 1 is letterSets_[0].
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
    // Closes its own object, so runOpen_ stays false and Finish adds nothing.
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

void JsonRuns::Finish()
{
    // Makes repeated calls harmless: NoSolution, the next run, the search's end and the destructor
    // may each call this.
    if (!runOpen_) return;
    out_.Write("]}\n");
    runOpen_ = false;
}

}  // namespace vowlix::search
