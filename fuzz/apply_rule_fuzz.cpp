// Fuzzes rule evaluation three ways against a plain reading of the rules
// written here (its own UTF-8 decoder, NFC through ICU): ApplyRule with any
// rule number, letter set of any length, phrase and earlier record; the two
// rules called directly; and the search's lean kernel, a phrase at a time
// and over a whole box's text, with the letter set in any lane of a batch.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_pieces.h"
#include "fuzz/reference_text.h"
#include "puzzle/rules.h"
#include "puzzle/set_batch.h"

namespace {

using vowlix::TResultRec;

void CheckRecord(int rule, const TResultRec& before, const TResultRec& after, const reference::Evaluation& expected)
{
    FUZZ_CHECK(after.ResultText == before.ResultText);
    FUZZ_CHECK(after.Counts.size() == expected.counts.size());
    if (rule == 1) {
        FUZZ_CHECK(after.ResultType == vowlix::kCountResult);
        FUZZ_CHECK(after.Passed == before.Passed);
        FUZZ_CHECK(after.Counts == expected.counts);
    } else {
        FUZZ_CHECK(after.ResultType == vowlix::kTrueFalseResult);
        FUZZ_CHECK(after.Passed == expected.alternates);
        for (std::size_t i = 0; i < after.Counts.size(); ++i) {
            FUZZ_CHECK(after.Counts[i] == (i < before.Counts.size() ? before.Counts[i] : 0));
        }
    }
}

TResultRec RandomRecord(FuzzedDataProvider& data)
{
    TResultRec record;
    record.ResultType = data.ConsumeIntegral<std::uint8_t>();
    record.Passed = data.ConsumeBool();
    record.ResultText = data.ConsumeRandomLengthString(8);
    record.Counts.resize(data.ConsumeIntegralInRange<std::size_t>(0, 12));
    for (std::int32_t& count : record.Counts) count = data.ConsumeIntegral<std::int32_t>();
    return record;
}

// A text of pieces, or at times a long run of one piece (past the kernel's
// chunks of 127 characters).
std::string Text(FuzzedDataProvider& data, std::size_t most)
{
    std::string text = fuzz_pieces::Text(data, most);
    if (data.ConsumeIntegralInRange(0, 7) == 0) {
        const std::string piece = fuzz_pieces::Text(data, 3);
        const auto times = data.ConsumeIntegralInRange<std::size_t>(0, 300);
        for (std::size_t i = 0; i < times; ++i) text += piece;
    }
    return text;
}

// The lines of a box's text, split plainly.
std::vector<std::string_view> Split(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') continue;
        const std::size_t end = i > start && text[i - 1] == '\r' ? i - 1 : i;
        lines.push_back(text.substr(start, end - start));
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

void CheckKernel(FuzzedDataProvider& data, const std::string& letterSet, const std::string& phrase)
{
    // The set in a random lane among other sets.
    std::vector<std::string> others;
    const auto count = data.ConsumeIntegralInRange<std::size_t>(0, vowlix::SetBatch::kCapacity - 1);
    for (std::size_t i = 0; i < count; ++i) others.push_back(fuzz_pieces::Text(data, 6));
    const std::size_t lane = data.ConsumeIntegralInRange<std::size_t>(0, others.size());
    std::vector<std::string_view> sets(others.begin(), others.end());
    sets.insert(sets.begin() + static_cast<std::ptrdiff_t>(lane), letterSet);
    const vowlix::SetBatch batch(sets);

    std::vector<std::vector<reference::Char>> normalisedSets;
    for (const std::string_view set : sets) normalisedSets.push_back(reference::Normalised(set, false));
    const auto check = [&](std::string_view text, const vowlix::SetBatch::Outcome& outcome) {
        const std::vector<reference::Char> chars = reference::Normalised(text, true);
        for (std::size_t i = 0; i < sets.size(); ++i) {
            const reference::Evaluation e = reference::Evaluate(normalisedSets[i], chars);
            FUZZ_CHECK(outcome.Total(i) == e.counts[0]);
            FUZZ_CHECK(((outcome.alternates >> i) & 1) == (e.alternates ? 1u : 0u));
        }
        FUZZ_CHECK(outcome.alternates >> sets.size() == 0);
    };
    vowlix::SetBatch::Outcome outcome;
    batch.Evaluate(phrase, outcome);
    check(phrase, outcome);

    // The phrase as a box's text: every line in order, each as it stands.
    const std::vector<std::string_view> lines = Split(phrase);
    std::size_t seen = 0;
    batch.EvaluateLines(phrase, [&](std::string_view line, const vowlix::SetBatch::Outcome& lineOutcome) {
        FUZZ_CHECK(seen < lines.size() && line.data() == lines[seen].data() && line == lines[seen]);
        check(line, lineOutcome);
        ++seen;
        return true;
    });
    FUZZ_CHECK(seen == lines.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const std::int32_t rule =
        data.ConsumeBool() ? data.ConsumeIntegralInRange<std::int32_t>(-1, 4) : data.ConsumeIntegral<std::int32_t>();
    const TResultRec before = RandomRecord(data);
    const std::string letterSet = Text(data, 24);
    const std::string phrase = Text(data, 48);

    TResultRec record = before;
    std::vector<std::string> messages;
    vowlix::ApplyRule(rule, letterSet, phrase, record, [&](const std::string& text) { messages.push_back(text); });
    if (rule == 1 || rule == 2) {
        FUZZ_CHECK(messages.empty());
        CheckRecord(rule, before, record,
                    reference::Evaluate(reference::Normalised(letterSet, false), reference::Normalised(phrase, true)));
    } else {
        FUZZ_CHECK(messages.size() == 1 && messages[0] == "Invalid rule number" + std::to_string(rule));
        FUZZ_CHECK(record.ResultType == before.ResultType && record.Passed == before.Passed &&
                   record.ResultText == before.ResultText && record.Counts == before.Counts);
    }

    // The rules called directly read both texts exactly as given.
    const reference::Evaluation asGiven = reference::Evaluate(reference::Decode(letterSet), reference::Decode(phrase));
    TResultRec counted = before;
    vowlix::CountLetters(phrase, letterSet, counted);
    CheckRecord(1, before, counted, asGiven);
    TResultRec alternated = before;
    vowlix::CheckAlternation(phrase, letterSet, alternated);
    CheckRecord(2, before, alternated, asGiven);

    CheckKernel(data, letterSet, phrase);
    return 0;
}
