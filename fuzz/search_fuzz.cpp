// Fuzzes the search against a plain reference search written here from the
// rules (its own decoder, NFC through ICU, its own line splitting and
// report formats): random rule flags (a third, unknown rule included),
// letter sets and boxes. Every way into the search must tell the same
// outcome, event for event and field for field: RunSearch with the lists
// and RunSearchOnBoxes with the texts, each through the report with notices
// (ReportSink) and straight through a SearchSink, and PiecedSearch with the
// right text cut into pieces.
#include <fuzzer/FuzzedDataProvider.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_pieces.h"
#include "fuzz/reference_text.h"
#include "puzzle/search.h"
#include "puzzle/search_pieces.h"

namespace {

// A box's lines: split at LF, a CR before the LF dropped, no line after a
// final LF.
std::vector<std::string_view> Split(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\n') continue;
        if (i == text.size() && start == text.size()) break;
        std::size_t end = i;
        if (i < text.size() && end > start && text[end - 1] == '\r') --end;
        lines.push_back(text.substr(start, end - start));
        start = i + 1;
    }
    return lines;
}

struct Event {
    std::string kind;  // "line", "notice", "failed", "passed", "solution", "none"
    std::string text;  // a report line or notice; for the others their fields
    bool operator==(const Event&) const = default;
};

std::string Fields(std::int64_t a, std::int64_t b, std::int64_t c = -1, std::int64_t d = -1)
{
    return std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + " " + std::to_string(d);
}

// The search procedure as the rules state it, with one record and one
// reference total for the whole search. Writes both what the report and
// notices show and what a SearchSink is told.
struct ReferenceSearch {
    const std::vector<bool>& flags;
    const std::vector<std::string_view>& sets;
    const std::vector<std::string_view>& left;
    const std::vector<std::string_view>& right;
    std::vector<Event> report;  // lines and notices
    std::vector<Event> events;

    int type = 0;  // the record: ResultType 0 or 2, Passed, Counts[0]
    bool passed = false;
    std::int32_t total = 0;
    std::int32_t reference = 0;

    void Apply(std::size_t rule, std::string_view set, std::string_view phrase)
    {
        if (rule != 1 && rule != 2) {
            report.push_back({"notice", "Invalid rule number" + std::to_string(rule)});
            return;
        }
        const reference::Evaluation e =
            reference::Evaluate(reference::Normalised(set, false), reference::Normalised(phrase, true));
        if (rule == 1) {
            type = 2;
            total = e.counts[0];
        } else {
            type = 0;
            passed = e.alternates;
        }
    }

    void Run()
    {
        for (std::size_t r = 1; r <= flags.size(); ++r) {
            if (!flags[r - 1]) continue;
            for (std::size_t s = 1; s <= sets.size(); ++s) RunOne(r, s);
        }
    }

    void RunOne(std::size_t r, std::size_t s)
    {
        const std::string rs = std::to_string(r) + " with letter set " + std::to_string(s);
        for (std::size_t w = 1; w <= left.size(); ++w) {
            Apply(r, sets[s - 1], left[w - 1]);
            bool fails = false;
            if (type == 2) {
                if (w == 1) {
                    reference = total;
                } else {
                    fails = total != reference;
                }
            } else {
                fails = !passed;
            }
            if (!fails) continue;
            const std::string what = (type == 2 ? "Letter count rule " : "True/False rule ") + std::to_string(r) +
                ", letter set " + std::to_string(s) + ", failed at word " + std::to_string(w) + " (" +
                std::string(left[w - 1]) + ")";
            report.push_back({"line", what});
            events.push_back({"failed",
                              Fields(static_cast<std::int64_t>(r), static_cast<std::int64_t>(s),
                                     static_cast<std::int64_t>(w), type == 2) +
                                  " " + std::string(left[w - 1])});
            return;
        }
        report.push_back(
            {"line", "Rule " + rs + ", passes all left column phrases, now check possible solution words"});
        events.push_back({"passed", Fields(static_cast<std::int64_t>(r), static_cast<std::int64_t>(s))});
        bool solved = false;
        for (std::size_t i = 0; i < right.size(); ++i) {
            Apply(r, sets[s - 1], right[i]);
            if (type == 2 ? total != reference : !passed) continue;
            solved = true;
            const std::string line = "Solution!!\rRule " + rs + ", word " + std::string(right[i]) + " passes tests)";
            report.push_back({"line", line});
            report.push_back({"notice", line});
            events.push_back(
                {"solution",
                 Fields(static_cast<std::int64_t>(r), static_cast<std::int64_t>(s), static_cast<std::int64_t>(i)) +
                     " " + std::string(right[i])});
        }
        if (!solved) {
            report.push_back({"line", "No solution found\rRule " + rs + ", failed all right column phrases."});
            events.push_back({"none", Fields(static_cast<std::int64_t>(r), static_cast<std::int64_t>(s))});
        }
    }
};

class ReportLog final : public vowlix::Report {
public:
    void Clear() override
    {
        FUZZ_CHECK(!cleared && log.empty());
        cleared = true;
    }
    void Append(const std::string& line) override
    {
        FUZZ_CHECK(cleared);
        log.push_back({"line", line});
    }
    vowlix::ShowMessage Notice()
    {
        return [this](const std::string& text) { log.push_back({"notice", text}); };
    }
    std::vector<Event> log;
    bool cleared = false;
};

class EventLog final : public vowlix::SearchSink {
public:
    void LeftFailed(std::int32_t rule, std::int64_t set, std::int64_t word, bool countResult,
                    std::string_view phrase) override
    {
        log.push_back({"failed", Fields(rule, set, word, countResult) + " " + std::string(phrase)});
    }
    void LeftPassed(std::int32_t rule, std::int64_t set) override { log.push_back({"passed", Fields(rule, set)}); }
    void Solution(std::int32_t rule, std::int64_t set, std::size_t rightIndex, std::string_view phrase) override
    {
        log.push_back(
            {"solution", Fields(rule, set, static_cast<std::int64_t>(rightIndex)) + " " + std::string(phrase)});
    }
    void NoSolution(std::int32_t rule, std::int64_t set) override { log.push_back({"none", Fields(rule, set)}); }
    std::vector<Event> log;
};

// A "solution" event with the line's index dropped from its fields.
Event SolutionWithoutIndex(const Event& event)
{
    // The fields are "rule set index phrase": the index is the third.
    const std::size_t first = event.text.find(' ');
    const std::size_t second = event.text.find(' ', first + 1);
    const std::size_t third = event.text.find(' ', second + 1);
    return {event.kind, event.text.substr(0, second) + event.text.substr(third)};
}

// A piece's solutions, run by run, each as a "solution" event without its
// line's index.
class PieceSolutions final : public vowlix::SearchSink {
public:
    explicit PieceSolutions(const vowlix::PiecedSearch& search) : search_(&search), runs(search.Runs()) {}
    void LeftFailed(std::int32_t, std::int64_t, std::int64_t, bool, std::string_view) override {}
    void LeftPassed(std::int32_t, std::int64_t) override {}
    void Solution(std::int32_t rule, std::int64_t set, std::size_t index, std::string_view phrase) override
    {
        const Event event{"solution", Fields(rule, set, static_cast<std::int64_t>(index)) + " " + std::string(phrase)};
        runs[search_->RunPlace(rule, set)].push_back(SolutionWithoutIndex(event));
    }
    void NoSolution(std::int32_t, std::int64_t) override {}

private:
    const vowlix::PiecedSearch* search_;

public:
    std::vector<std::vector<Event>> runs;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    std::vector<bool> flags(data.ConsumeIntegralInRange<std::size_t>(0, 3));
    for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = data.ConsumeIntegralInRange(0, 7) != 0;
    if (flags.size() == 3 && data.ConsumeIntegralInRange(0, 3) != 0) flags[2] = false;  // the unknown rule, at times
    const std::string letters = fuzz_pieces::Text(data, 40);
    const std::string leftText = fuzz_pieces::Text(data, 60);
    const std::string rightText = fuzz_pieces::Text(data, 120);

    const std::vector<std::string_view> sets = Split(letters);
    const std::vector<std::string_view> left = Split(leftText);
    const std::vector<std::string_view> right = Split(rightText);
    ReferenceSearch expected{flags, sets, left, right, {}, {}};
    expected.Run();

    const vowlix::SearchInput input{flags, sets, left, right};
    const vowlix::SearchBoxes boxes{flags, sets, leftText, rightText};
    {
        ReportLog report;
        vowlix::ReportSink sink(report, report.Notice());
        vowlix::RunSearch(input, sink, report.Notice());
        FUZZ_CHECK(report.cleared && report.log == expected.report);
    }
    {
        ReportLog report;
        vowlix::ReportSink sink(report, report.Notice());
        vowlix::RunSearchOnBoxes(boxes, sink, report.Notice());
        FUZZ_CHECK(report.cleared && report.log == expected.report);
    }
    // Straight through a sink the unknown rule's messages go to `message`.
    std::vector<Event> messages;
    for (const Event& event : expected.report) {
        if (event.kind == "notice" && event.text.starts_with("Invalid")) messages.push_back(event);
    }
    const auto recordMessage = [](std::vector<Event>& log) {
        return [&log](const std::string& text) { log.push_back({"notice", text}); };
    };
    {
        EventLog events;
        std::vector<Event> shown;
        vowlix::RunSearch(input, events, recordMessage(shown));
        FUZZ_CHECK(events.log == expected.events && shown == messages);
    }
    {
        EventLog events;
        std::vector<Event> shown;
        vowlix::RunSearchOnBoxes(boxes, events, recordMessage(shown));
        FUZZ_CHECK(events.log == expected.events && shown == messages);
    }
    // The right text cut into pieces searched one by one: the same outcome.
    if (flags.size() < 3 || !flags[2]) {
        const auto ticked = [&](std::size_t rule) { return flags.size() >= rule && flags[rule - 1]; };
        vowlix::PiecedSearch pieced(ticked(1), ticked(2), sets, leftText, rightText,
                                    data.ConsumeIntegralInRange<std::size_t>(1, 6));
        std::atomic<std::uint64_t> found{0};
        for (std::size_t k = 0; k < pieced.Pieces(); ++k) pieced.RunPiece(k, found);
        // Each piece's solutions by run, put back in report order as
        // vowlix-search does; a piece counts its lines from 0, so solutions
        // are compared by their phrase alone.
        std::vector<PieceSolutions> byPiece(pieced.Pieces(), PieceSolutions(pieced));
        for (std::size_t k = 0; k < pieced.Pieces(); ++k) pieced.TellPiece(k, byPiece[k]);
        EventLog events;
        const auto tellRun = [&](std::size_t place) {
            for (const PieceSolutions& piece : byPiece) {
                events.log.insert(events.log.end(), piece.runs[place].begin(), piece.runs[place].end());
            }
        };
        const std::size_t passed = pieced.TellUntilPassed(events);
        if (passed < pieced.Runs()) tellRun(passed);
        pieced.TellRest(passed, events, tellRun);
        std::vector<Event> wanted = expected.events;
        std::uint64_t solutions = 0;
        for (Event& event : wanted) {
            if (event.kind != "solution") continue;
            ++solutions;
            event = SolutionWithoutIndex(event);
        }
        FUZZ_CHECK(events.log == wanted && found.load() == solutions);
    }
    return 0;
}
