// Fuzzes the feature families and discovery over them. Phrases, read one
// after another through one reading, are held to the families' plain
// definitions (tests/support/feature_reference.h, on the characters as the
// reference decodes them and ICU brings them into NFC, the word-list
// families with the definitions' small word list). Small columns, with or
// without a right column, a base word list and the small word list, go
// through Discover,
// whose outcome must be its own account of the columns: each feature held
// by the left phrases it does not name as misses, its solutions exactly the
// right phrases that hold it, a text that stood earlier left out.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_pieces.h"
#include "fuzz/reference_text.h"
#include "puzzle/box_lines.h"
#include "puzzle/features/discover.h"
#include "puzzle/features/families.h"
#include "puzzle/features/phrase.h"
#include "tests/support/feature_reference.h"

namespace {

using vowlix::features::Agreement;
using vowlix::features::Families;
using vowlix::features::Kind;
using vowlix::features::kNoValue;
using vowlix::features::Value;

// Pieces that make the families bite: vowels and consonants, the lists'
// items (element symbols, state codes, compass letters, days, numbers,
// Greek letters), doubled letters, accented and other letters, digits and
// punctuation.
constexpr std::string_view kFeaturePieces[] = {"a",   "e",   "io", "y",        "str",      "He", "Li",  "N",
                                               "ews", "AL",  "CA", "Mon",      "one",      "pi", "eta", "aa",
                                               "bc",  "cba", "z",  "\xC3\x9F", "\xCE\xB1", "7",  ",",   "  "};

std::string Text(FuzzedDataProvider& data, std::size_t most)
{
    std::string text;
    const std::size_t pieces = data.ConsumeIntegralInRange<std::size_t>(0, most);
    for (std::size_t i = 0; i < pieces && data.remaining_bytes() > 0; ++i) {
        if (data.ConsumeBool()) {
            text += kFeaturePieces[data.ConsumeIntegralInRange<std::size_t>(0, std::size(kFeaturePieces) - 1)];
        } else {
            text += fuzz_pieces::Text(data, 2);
        }
    }
    return text;
}

void CheckPhrase(vowlix::features::PhraseReading& reading, const std::string& phrase)
{
    const std::vector<reference::Char> nfc = reference::Normalised(phrase, false);
    const auto wrong =
        vowlix::feature_reference::Disagreements(reading, phrase, std::vector<vowlix::Char>(nfc.begin(), nfc.end()));
    for (const std::string& w : wrong) std::fprintf(stderr, "%s\n", w.c_str());
    FUZZ_CHECK(wrong.empty());
}

// A column of a few lines, as the box's text.
std::string Column(FuzzedDataProvider& data, std::size_t most)
{
    std::string text;
    const auto count = data.ConsumeIntegralInRange<std::size_t>(0, most);
    for (std::size_t i = 0; i < count; ++i) {
        std::string line = Text(data, 8);
        std::erase(line, '\n');
        text += line + (data.ConsumeBool() ? "\r\n" : "\n");
    }
    return text;
}

bool HoldsValue(const vowlix::features::FoundFeature& f, Value v)
{
    if (v == kNoValue) return false;
    switch (f.agreement) {
        case Agreement::Holds:
            return v == 1;
        case Agreement::Same:
            return v == f.value;
        case Agreement::AtLeast:
            return v >= f.value;
    }
    return false;
}

// A phrase holds a feature by its families' values, two at once by both
// of its parts'.
bool Holds(const vowlix::features::FoundFeature& f, const std::vector<std::vector<Value>>& values)
{
    if (f.parts.empty()) return HoldsValue(f, values[f.family][f.member]);
    return std::all_of(f.parts.begin(), f.parts.end(),
                       [&](const auto& part) { return HoldsValue(part, values[part.family][part.member]); });
}

// Every family's values for each of `phrases`: values[phrase][family].
std::vector<std::vector<std::vector<Value>>> Values(const std::vector<std::string_view>& phrases,
                                                    const vowlix::features::FeatureData& data)
{
    std::vector<std::vector<std::vector<Value>>> values;
    vowlix::features::PhraseReading reading;
    for (const std::string_view text : phrases) {
        const auto& phrase = reading.Read(text);
        auto& row = values.emplace_back();
        for (const auto* family : Families()) {
            std::vector<Value> members(family->members(data));
            family->evaluate(phrase, data, members);
            row.push_back(members);
        }
    }
    return values;
}

bool Sorted(const std::vector<std::size_t>& indices)
{
    return std::adjacent_find(indices.begin(), indices.end(), std::greater_equal<>()) == indices.end();
}

void CheckDiscover(FuzzedDataProvider& data)
{
    // Up to seven left phrases: pairs of features are tried from six.
    const std::string left = Column(data, 7);
    const bool withRight = data.ConsumeBool();
    const std::string right = withRight ? Column(data, 8) : std::string();
    // A base word list now and then: base rates are measured on thousands
    // of random phrases, which makes a run slow.
    std::vector<std::string> base;
    if (data.ConsumeIntegralInRange(0, 15) == 15) {
        const auto words = data.ConsumeIntegralInRange<std::size_t>(1, 4);
        for (std::size_t i = 0; i < words; ++i) base.push_back(Text(data, 3));
    }
    const std::vector<std::string_view> baseLines(base.begin(), base.end());

    vowlix::features::DiscoverInput input;
    input.leftText = left;
    if (withRight) input.rightText = right;
    input.baseLines = baseLines;
    input.misses = data.ConsumeIntegralInRange<std::size_t>(0, 2);
    input.group = data.ConsumeIntegralInRange<std::size_t>(0, 3);
    input.threads = 1;
    if (data.ConsumeBool()) input.data = vowlix::feature_reference::SmallWords().Data();
    if (data.ConsumeBool()) input.keptSolutions = data.ConsumeIntegralInRange<std::size_t>(0, 3);
    const vowlix::features::DiscoverOutcome outcome = vowlix::features::Discover(input);

    const std::vector<std::string_view> leftLines = vowlix::BoxLines(left);
    const std::vector<std::string_view> rightLines = vowlix::BoxLines(right);
    FUZZ_CHECK(outcome.left == leftLines);
    FUZZ_CHECK(outcome.withRight == withRight);
    FUZZ_CHECK(!outcome.cancelled);
    FUZZ_CHECK(outcome.rightLines == (withRight ? rightLines.size() : 0));
    FUZZ_CHECK(outcome.baseRates == (!base.empty() && !leftLines.empty()));

    const auto leftValues = Values(leftLines, input.data);
    const auto rightValues = Values(rightLines, input.data);
    // The right phrases a solution may name: the first of each text.
    std::vector<bool> firstOfItsText(rightLines.size());
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < rightLines.size(); ++i) firstOfItsText[i] = seen.insert(rightLines[i]).second;

    const std::size_t n = leftLines.size();
    for (const vowlix::features::FoundFeature& f : outcome.features) {
        FUZZ_CHECK(f.family < Families().size());
        const auto& family = *Families()[f.family];
        FUZZ_CHECK(f.member < family.members(input.data));
        FUZZ_CHECK(!f.name.empty());
        FUZZ_CHECK(f.agreement != Agreement::Holds || (family.kind == Kind::YesNo && f.value == 1));
        FUZZ_CHECK(f.agreement != Agreement::AtLeast || family.kind == Kind::Count || family.kind == Kind::Least);
        FUZZ_CHECK(f.agreement != Agreement::Same || family.kind != Kind::Least);
        // Two at once: two parts, each held by every left phrase, and a
        // pair only with nothing allowed to miss.
        FUZZ_CHECK(f.parts.empty() || (f.parts.size() == 2 && f.misses.empty() && input.misses == 0));
        FUZZ_CHECK(outcome.baseRates == f.chance.has_value());
        // One that random phrases hold as often as not is left out.
        if (f.chance) FUZZ_CHECK(*f.chance <= vowlix::features::kNoise && !std::isnan(*f.chance));
        // The misses and the holders make up the left column.
        FUZZ_CHECK(Sorted(f.misses));
        std::size_t holders = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const bool holds = Holds(f, leftValues[i]);
            holders += holds;
            FUZZ_CHECK(holds != std::binary_search(f.misses.begin(), f.misses.end(), i));
        }
        FUZZ_CHECK(f.misses.size() + holders == n);
        if (input.group == 0) {
            FUZZ_CHECK(f.misses.size() <= input.misses);
            FUZZ_CHECK(f.group.empty());
        } else {
            FUZZ_CHECK(holders >= input.group);
            FUZZ_CHECK(f.group.size() == input.group && Sorted(f.group));
            for (const std::size_t i : f.group) FUZZ_CHECK(i < n && Holds(f, leftValues[i]));
        }
        // The solutions: every right phrase that holds it, the first of its
        // text, and no other, counted; the first of them kept, as the lines
        // of the right column they are.
        std::vector<std::string_view> solving;
        for (std::size_t i = 0; i < rightLines.size(); ++i) {
            if (firstOfItsText[i] && Holds(f, rightValues[i])) solving.push_back(rightLines[i]);
        }
        FUZZ_CHECK(f.solutionCount == solving.size());
        FUZZ_CHECK(f.solutions.size() == std::min(solving.size(), input.keptSolutions));
        for (std::size_t j = 0; j < f.solutions.size(); ++j) {
            FUZZ_CHECK(f.solutions[j].data() == solving[j].data() && f.solutions[j].size() == solving[j].size());
        }
    }
    // Groups are told apart by their phrases.
    if (input.group != 0) {
        std::set<std::vector<std::size_t>> groups;
        for (const auto& f : outcome.features) FUZZ_CHECK(groups.insert(f.group).second);
    }
    // With a right column, those that pick some right phrases but not all
    // come first.
    const auto picks = [&](const vowlix::features::FoundFeature& f) {
        return f.solutionCount != 0 && f.solutionCount < outcome.rightLines;
    };
    if (withRight) {
        FUZZ_CHECK(std::is_partitioned(outcome.features.begin(), outcome.features.end(), picks));
    }
    // With nothing allowed to miss, no groups and no base rates to leave
    // any out, every member all left phrases agree on is found.
    if (input.misses == 0 && input.group == 0 && n != 0 && !outcome.baseRates) {
        for (std::size_t fi = 0; fi < Families().size(); ++fi) {
            const auto& family = *Families()[fi];
            for (std::size_t m = 0; m < family.members(input.data); ++m) {
                const Value v = leftValues[0][fi][m];
                bool shared = v != kNoValue && (family.kind != Kind::YesNo || v == 1);
                for (std::size_t i = 1; i < n && shared; ++i) shared = leftValues[i][fi][m] == v;
                // A least over words is found as "at least", from 1.
                const bool least = family.kind == Kind::Least;
                if (!shared || (least && v < 1)) continue;
                const bool found = std::any_of(outcome.features.begin(), outcome.features.end(), [&](const auto& f) {
                    return f.parts.empty() && f.family == fi && f.member == m &&
                        (f.agreement == Agreement::AtLeast) == least && f.value == v;
                });
                FUZZ_CHECK(found);
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    if (data.ConsumeBool()) {
        CheckDiscover(data);
        return 0;
    }
    // One reading for several phrases: nothing of one may reach the next.
    vowlix::features::PhraseReading reading;
    while (data.remaining_bytes() > 0) CheckPhrase(reading, Text(data, 40));
    return 0;
}
