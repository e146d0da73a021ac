// Fuzzes the search with random rule flags, letter sets and phrase lists:
// the report is emptied once, first; every line has one of the five forms
// with numbers and phrases from the input; each notice repeats the solution
// line just before it, and only solutions are noticed.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "puzzle/search.h"

namespace vowlix {
namespace {

// A decimal number from 1 up, as the report writes it.
bool TakeNumber(std::string_view& text, std::size_t& number)
{
    std::size_t digits = 0;
    number = 0;
    while (digits < text.size() && digits < 18 && text[digits] >= '0' && text[digits] <= '9') {
        number = number * 10 + static_cast<std::size_t>(text[digits] - '0');
        ++digits;
    }
    if (digits == 0 || text[0] == '0') return false;
    text.remove_prefix(digits);
    return true;
}

// Matches `line` against `format`, whose %d directives come before its one
// %s, if any. Fills the numbers and the text.
bool Matches(std::string_view format, std::string_view line, std::vector<std::size_t>& numbers,
             std::string_view& text)
{
    numbers.clear();
    while (!format.empty()) {
        if (format.substr(0, 2) == "%d") {
            std::size_t number = 0;
            if (!TakeNumber(line, number)) return false;
            numbers.push_back(number);
            format.remove_prefix(2);
        } else if (format.substr(0, 2) == "%s") {
            const std::string_view tail = format.substr(2);
            if (line.size() < tail.size() || line.substr(line.size() - tail.size()) != tail) return false;
            text = line.substr(0, line.size() - tail.size());
            return true;
        } else {
            if (line.empty() || line[0] != format[0]) return false;
            line.remove_prefix(1);
            format.remove_prefix(1);
        }
    }
    return line.empty();
}

std::vector<std::string> Lines(FuzzedDataProvider& data, std::size_t most, std::size_t length)
{
    std::vector<std::string> lines(data.ConsumeIntegralInRange<std::size_t>(0, most));
    for (std::string& line : lines) line = data.ConsumeRandomLengthString(length);
    return lines;
}

struct Event {
    bool notice;
    std::string text;
};

class Recorder : public Report {
public:
    void Clear() override { ++clears; FUZZ_CHECK(events.empty()); }
    void Append(const std::string& line) override
    {
        FUZZ_CHECK(clears == 1);
        events.push_back({false, line});
    }
    std::vector<Event> events;
    int clears = 0;
};

}  // namespace
}  // namespace vowlix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    using namespace vowlix;
    FuzzedDataProvider data(bytes, size);
    std::vector<bool> flags(data.ConsumeIntegralInRange<std::size_t>(0, 2));
    for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = data.ConsumeBool();
    const std::vector<std::string> sets = Lines(data, 4, 12);
    const std::vector<std::string> left = Lines(data, 6, 24);
    const std::vector<std::string> right = Lines(data, 6, 24);

    const SearchInput input{flags, {sets.begin(), sets.end()}, {left.begin(), left.end()},
                            {right.begin(), right.end()}};
    Recorder report;
    RunSearch(input, report, [&](const std::string& text) { report.events.push_back({true, text}); });
    FUZZ_CHECK(report.clears == 1);

    std::vector<std::size_t> n;
    std::string_view text;
    const auto ruleAndSet = [&] {
        return n[0] >= 1 && n[0] <= flags.size() && flags[n[0] - 1] && n[1] >= 1 && n[1] <= sets.size();
    };
    const Event* previous = nullptr;
    for (const Event& event : report.events) {
        if (event.notice) {
            FUZZ_CHECK(previous != nullptr && !previous->notice && previous->text == event.text);
            FUZZ_CHECK(Matches(kSolution, event.text, n, text));
        } else if (Matches(kTrueFalseFailure, event.text, n, text) ||
                   Matches(kCountFailure, event.text, n, text)) {
            FUZZ_CHECK(ruleAndSet() && n[2] >= 1 && n[2] <= left.size() && text == left[n[2] - 1]);
        } else if (Matches(kSolution, event.text, n, text)) {
            FUZZ_CHECK(ruleAndSet());
            bool listed = false;
            for (const std::string& phrase : right) listed = listed || text == phrase;
            FUZZ_CHECK(listed);
        } else {
            FUZZ_CHECK((Matches(kLeftColumnPassed, event.text, n, text) ||
                        Matches(kNoSolution, event.text, n, text)) && ruleAndSet());
        }
        if (!event.notice && previous != nullptr && !previous->notice &&
            Matches(kSolution, previous->text, n, text)) {
            FUZZ_CHECK(!"a solution line without its notice");
        }
        previous = &event;
    }
    if (previous != nullptr && !previous->notice) FUZZ_CHECK(!Matches(kSolution, previous->text, n, text));
    return 0;
}
