// Fuzzes ApplyRule and the two rules against a plain reading of the text
// model, with any rule number, letter set, phrase and earlier record.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "puzzle/rules.h"
#include "puzzle/text.h"

namespace vowlix {
namespace {

std::vector<Char> Characters(std::string_view text, bool upperCase, bool dropBlanks)
{
    std::vector<Char> chars;
    for (std::size_t pos = 0; pos < text.size();) {
        const Char c = NextChar(text, pos);
        if (dropBlanks && c == kBlank) continue;
        chars.push_back(upperCase ? UpperChar(c) : c);
    }
    return chars;
}

// What the rules must compute, found the slow and obvious way.
struct Expected {
    IntegerArray counts;
    bool alternates = true;
};

Expected Evaluate(std::string_view letterSet, std::string_view phrase, bool normalise)
{
    // The set keeps its blanks; the phrase loses them when normalised.
    const std::vector<Char> set = Characters(letterSet, normalise, false);
    Expected expected;
    expected.counts.assign(set.size() + 1, 0);
    int previous = -1;
    for (const Char c : Characters(phrase, normalise, normalise)) {
        std::size_t p = 0;
        while (p < set.size() && set[p] != c) ++p;
        const bool member = p < set.size();
        if (member) {
            ++expected.counts[p + 1];
            ++expected.counts[0];
        }
        if (static_cast<int>(member) == previous) expected.alternates = false;
        previous = member;
    }
    return expected;
}

void CheckRecord(int rule, const TResultRec& before, const TResultRec& after, const Expected& expected)
{
    FUZZ_CHECK(after.ResultText == before.ResultText);
    FUZZ_CHECK(after.Counts.size() == expected.counts.size());
    if (rule == 1) {
        FUZZ_CHECK(after.ResultType == kCountResult);
        FUZZ_CHECK(after.Passed == before.Passed);
        FUZZ_CHECK(after.Counts == expected.counts);
        FUZZ_CHECK(after.Counts[0] ==
                   std::accumulate(after.Counts.begin() + 1, after.Counts.end(), std::int64_t{0}));
    } else {
        FUZZ_CHECK(after.ResultType == kTrueFalseResult);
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

}  // namespace
}  // namespace vowlix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    using namespace vowlix;
    FuzzedDataProvider data(bytes, size);
    const std::int32_t rule = data.ConsumeBool() ? data.ConsumeIntegralInRange<std::int32_t>(-1, 4)
                                                 : data.ConsumeIntegral<std::int32_t>();
    const bool direct = data.ConsumeBool();
    const TResultRec before = RandomRecord(data);
    const std::string letterSet = data.ConsumeRandomLengthString(64);
    const std::string phrase = data.ConsumeRemainingBytesAsString();

    TResultRec record = before;
    std::vector<std::string> messages;
    ApplyRule(rule, letterSet, phrase, record, [&](const std::string& text) { messages.push_back(text); });
    if (rule == 1 || rule == 2) {
        FUZZ_CHECK(messages.empty());
        FUZZ_CHECK(record.Counts.size() == CharCount(UpperCased(letterSet)) + 1);
        CheckRecord(rule, before, record, Evaluate(letterSet, phrase, true));
    } else {
        FUZZ_CHECK(messages.size() == 1 && messages[0] == "Invalid rule number" + std::to_string(rule));
        FUZZ_CHECK(record.ResultType == before.ResultType && record.Passed == before.Passed &&
                   record.ResultText == before.ResultText && record.Counts == before.Counts);
    }

    // The rules called directly read both texts as given.
    if (direct) {
        const Expected asGiven = Evaluate(letterSet, phrase, false);
        TResultRec counted = before;
        CountLetters(phrase, letterSet, counted);
        CheckRecord(1, before, counted, asGiven);
        TResultRec alternated = before;
        CheckAlternation(phrase, letterSet, alternated);
        CheckRecord(2, before, alternated, asGiven);
    }
    return 0;
}
