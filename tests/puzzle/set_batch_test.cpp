// The search's lean kernel against ApplyRule: every set of a batch gives the
// total and the alternation outcome ApplyRule's record holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "puzzle/box_lines.h"
#include "puzzle/rules.h"
#include "puzzle/set_batch.h"
#include "tests/puzzle/escaped.h"

namespace vowlix {
namespace {

std::string Repeated(std::string_view piece, std::size_t times)
{
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

const std::vector<std::string> kSets{"aeiou",
                                     "AEIOUY",
                                     "",
                                     " ",
                                     "a e",
                                     "aeioua",
                                     "\xC3\xA9",
                                     "e\xCC\x81",
                                     "\xFF"
                                     "a",
                                     "0-'",
                                     "\xE2\x82\xAC\xF0\x9F\x98\x80",
                                     std::string("a\0", 2),
                                     "\xC3",
                                     "zyxwvutsrqponmlkjihgfedcba" + Repeated("\xC3\xA9", 40)};

const std::vector<std::string> kPhrases{
    "", " ", "   ", "x", "a", "ta ke mo", " zub atoke ", "riip", "ob bu", "ky by", "a\te", "a\t\te", "ZeKo",
    "rock-n-roll's 1980", "caf\xC3\xA9", "cafe\xCC\x81", "CAFE\xCC\x81", "e \xCC\x81", "e\xFF\xCC\x81", "\xC3 \xA9",
    "\xC0\xAF", "\xF0\x9F\x98\x80\xE2\x82\xAC\xF0\x9F\x98\x80", std::string("\0a\0", 3), "k\xC3\xA9k\xC3\xA9",
    "\xE2\x82"
    "a",
    // Blanks and second bytes side by side between two of a kind.
    "ta  ak", "ta   at",
    "k\xCE\xB1  \xD0\xB4"
    "a",
    "\xCE\xB1 \xCE\xB1", "a\xC3\xA9 \xC3\xA9",
    // Longer than one chunk of the kernel, ASCII and not.
    Repeated("ab", 200), Repeated("ab ", 200), Repeated("a", 127), Repeated("a", 128), Repeated("a", 255),
    Repeated("b", 300) + "a", Repeated(" ", 130) + "ab",
    Repeated("\xC3\xA9"
             "b",
             130),
    Repeated("e\xCC\x81"
             "b ",
             130),
    Repeated("\xC3\xA9", 300)};

TEST(SetBatchKernel, AgreesWithApplyRule)
{
    // Every window of consecutive sets, so each set sits in every lane.
    for (std::size_t first = 0; first < kSets.size(); ++first) {
        const std::size_t size = std::min(SetBatch::kCapacity, kSets.size() - first);
        const std::vector<std::string_view> sets(kSets.begin() + static_cast<std::ptrdiff_t>(first),
                                                 kSets.begin() + static_cast<std::ptrdiff_t>(first + size));
        const SetBatch batch(sets);
        ASSERT_EQ(batch.Size(), size);
        SetBatch::Outcome outcome;
        for (const std::string& phrase : kPhrases) {
            batch.Evaluate(phrase, outcome);
            for (std::size_t i = 0; i < size; ++i) {
                TResultRec record;
                ApplyRule(1, sets[i], phrase, record, nullptr);
                EXPECT_EQ(outcome.Total(i), record.Counts[0])
                    << "set \"" << Escaped(sets[i]) << "\", phrase \"" << Escaped(phrase) << '"';
                ApplyRule(2, sets[i], phrase, record, nullptr);
                EXPECT_EQ((outcome.alternates >> i) & 1, record.Passed ? 1u : 0u)
                    << "set \"" << Escaped(sets[i]) << "\", phrase \"" << Escaped(phrase) << '"';
            }
        }
    }
}

// Every line of `text` through `batch`, against BoxLines (the same lines at
// the same places) and ApplyRule (the same outcomes). Then the lines that
// may pass some runs, with the totals of line `referenceLine` as rule 1's
// references: every line that passes one of them comes, at its index, with
// the outcome of those runs.
void ExpectLinesLikeApplyRule(const std::vector<std::string_view>& sets, std::string_view text,
                              std::size_t referenceLine = 0)
{
    const SetBatch batch(sets);
    std::vector<std::string_view> lines;
    std::vector<std::array<std::int32_t, SetBatch::kCapacity>> totals;
    std::vector<std::uint32_t> alternates;
    batch.EvaluateLines(text, [&](std::string_view line, const SetBatch::Outcome& outcome) {
        lines.push_back(line);
        totals.emplace_back();
        alternates.push_back(0);
        for (std::size_t i = 0; i < sets.size(); ++i) {
            TResultRec record;
            ApplyRule(1, sets[i], line, record, nullptr);
            EXPECT_EQ(outcome.Total(i), record.Counts[0]) << sets.size() << " sets, line \"" << Escaped(line) << '"';
            totals.back()[i] = record.Counts[0];
            ApplyRule(2, sets[i], line, record, nullptr);
            EXPECT_EQ((outcome.alternates >> i) & 1, record.Passed ? 1u : 0u)
                << sets.size() << " sets, line \"" << Escaped(line) << '"';
            alternates.back() |= (record.Passed ? 1u : 0u) << i;
        }
        return true;
    });
    const std::vector<std::string_view> expected = BoxLines(text);
    EXPECT_EQ(lines, expected);
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].data(), expected[i].data());
    if (lines.empty()) return;

    const std::array<std::int32_t, SetBatch::kCapacity> references = totals[std::min(referenceLine, lines.size() - 1)];
    const std::uint32_t all = (std::uint32_t{1} << sets.size()) - 1;
    for (const SetBatch::Wanted wanted : {SetBatch::Wanted{0, 1}, SetBatch::Wanted{0, all}, SetBatch::Wanted{1, 0},
                                          SetBatch::Wanted{all & 5, all & 6}, SetBatch::Wanted{all, all}}) {
        std::size_t next = 0;  // lines before it were given or pass nothing wanted
        const auto passes = [&](std::size_t k) {
            bool any = (alternates[k] & wanted.alternates) != 0;
            for (std::size_t i = 0; i < sets.size(); ++i) {
                any = any || (((wanted.totals >> i) & 1) != 0 && totals[k][i] == references[i]);
            }
            return any;
        };
        batch.EvaluatePassing(
            text, wanted, references, [&](std::size_t index, std::string_view line, const SetBatch::Outcome& outcome) {
                EXPECT_GE(index, next);
                if (index < next || index >= lines.size()) return false;
                for (; next < index; ++next) EXPECT_FALSE(passes(next)) << "skipped \"" << Escaped(lines[next]) << '"';
                ++next;
                EXPECT_EQ(line.data(), lines[index].data());
                EXPECT_EQ(line, lines[index]);
                for (std::size_t i = 0; i < sets.size(); ++i) {
                    if ((wanted.totals >> i) & 1) {
                        EXPECT_EQ(outcome.Total(i), totals[index][i]) << Escaped(line);
                    }
                    if ((wanted.alternates >> i) & 1) {
                        EXPECT_EQ((outcome.alternates >> i) & 1, (alternates[index] >> i) & 1) << Escaped(line);
                    }
                }
                return true;
            });
        for (; next < lines.size(); ++next) EXPECT_FALSE(passes(next)) << "skipped \"" << Escaped(lines[next]) << '"';
    }
}

// A box's text read in one stream: with few sets the block pass (where the
// processor has the vector instructions) and the byte-by-byte pass after
// it; with as many sets as a batch holds (more than the block pass takes on
// 64-bit machines), the byte-by-byte pass alone there. Both give every line
// as BoxLines does, with ApplyRule's outcome.
TEST(SetBatchKernel, ReadsABoxTextLineByLine)
{
    std::string text;
    for (const std::string& phrase : kPhrases) {
        if (phrase.find('\n') != std::string::npos) continue;
        text += phrase;
        text += text.size() % 3 == 0 ? "\r\n" : "\n";
    }
    text += "ta ke  mo\n\n\n" + Repeated("to do ", 30) + "\nlast line, no break";
    // A set may list a line break (through the lists); in a box text it
    // still only ends lines.
    const std::vector<std::string_view> few{"aeiou", "AEIOUY\xC3\xA9", "(\n\na"};
    std::vector<std::string_view> many = few;
    for (const char* more : {"x", "", " ", "0-'"}) {
        if (many.size() < SetBatch::kCapacity) many.push_back(more);
    }
    ExpectLinesLikeApplyRule(few, text);
    ExpectLinesLikeApplyRule(many, text);
}

// Generated box texts: lines of every length from empty to past two
// blocks, so that line ends fall at every place in a block and across its
// edges. Most lines alternate vowels and consonants, blanks between, and
// now and then repeat a kind, so that both outcomes of rule 2 come up; a
// few hold a CR, blanks side by side, or a letter from 0x80 up (composed,
// decomposed, of scripts NFC leaves alone, one it changes, or not UTF-8),
// read with sets that have such letters and with sets whose only ones are
// past U+07FF or not UTF-8.
TEST(SetBatchKernel, ReadsGeneratedBoxTextsLikeApplyRule)
{
    const std::vector<std::string_view> kinds[2] = {{"a", "e", "o", "E", "U"}, {"b", "k", "T", "y", "Y"}};
    const std::vector<std::string_view> rare{
        "  ",       "\r",   "\xC3\xA9", "e\xCC\x81", "\xFF",         "\t",  "\xCE\xB1", "\xD0\xB4",        "\xCE\x87",
        "\xDF\xBF", "\xC3", "\xA9",     "\xC0\xAF",  "\xE2\x82\xAC", "   ", "\xC2\xA0", "\xCD\xB0\xCC\x81"};
    const std::vector<std::string_view> wideSets{"aeiou", "AEIOUY\xC3\xA9", "bk"};
    const std::vector<std::string_view> asciiSets{"aeiou", "AEIOUY", "bk\xC3\xE2\x82\xAC"};
    std::minstd_rand random(20261222);
    for (int round = 0; round < 600; ++round) {
        std::string text;
        const unsigned lines = random() % 40;
        for (unsigned line = 0; line < lines; ++line) {
            const std::size_t length = random() % 150;
            const bool withRare = random() % 4 == 0;
            unsigned kind = random() % 2;
            std::string phrase;
            while (phrase.size() < length) {
                if (random() % 40 != 0) kind ^= 1;
                phrase += kinds[kind][random() % kinds[kind].size()];
                if (random() % 6 == 0) phrase += ' ';
                if (withRare && random() % 16 == 0) phrase += rare[random() % rare.size()];
            }
            text += phrase;
            text += random() % 10 == 0 ? "\r\n" : "\n";
        }
        if (random() % 2 == 0) text += "ba ke";
        ExpectLinesLikeApplyRule(round % 2 == 0 ? wideSets : asciiSets, text, random() % 4);
    }
}

// A set's length costs only its preparation: a huge set reads like a small
// one that holds the same letters.
TEST(SetBatchKernel, ReadsAHugeSetLikeItsLetters)
{
    const std::string huge = Repeated("xyz", 40000) + "a\xC3\xA9";
    const std::vector<std::string_view> sets{huge, "xyza\xC3\xA9"};
    const SetBatch batch(sets);
    SetBatch::Outcome outcome;
    for (const char* phrase : {"xa xa", "caf\xC3\xA9", "bb", "xe\xCC\x81"}) {
        batch.Evaluate(phrase, outcome);
        EXPECT_EQ(outcome.Total(0), outcome.Total(1)) << phrase;
        EXPECT_EQ(outcome.alternates & 1, (outcome.alternates >> 1) & 1) << phrase;
    }
}

}  // namespace
}  // namespace vowlix
