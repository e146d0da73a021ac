// The search's lean kernel against ApplyRule: every set of a batch gives the
// total and the alternation outcome ApplyRule's record holds.
#include <gtest/gtest.h>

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

const std::vector<std::string> kSets{
    "aeiou", "AEIOUY", "", " ", "a e", "aeioua", "\xC3\xA9", "e\xCC\x81", "\xFF" "a", "0-'",
    "\xE2\x82\xAC\xF0\x9F\x98\x80", std::string("a\0", 2), "\xC3", "zyxwvutsrqponmlkjihgfedcba" + Repeated("\xC3\xA9", 40)};

const std::vector<std::string> kPhrases{
    "", " ", "   ", "x", "a", "ta ke mo", " zub atoke ", "riip", "ob bu", "ky by", "a\te", "a\t\te",
    "ZeKo", "rock-n-roll's 1980", "caf\xC3\xA9", "cafe\xCC\x81", "CAFE\xCC\x81", "e \xCC\x81",
    "e\xFF\xCC\x81", "\xC3 \xA9", "\xC0\xAF", "\xF0\x9F\x98\x80\xE2\x82\xAC\xF0\x9F\x98\x80",
    std::string("\0a\0", 3), "k\xC3\xA9k\xC3\xA9", "\xE2\x82" "a",
    // Longer than one chunk of the kernel, ASCII and not.
    Repeated("ab", 200), Repeated("ab ", 200), Repeated("a", 127), Repeated("a", 128), Repeated("a", 255),
    Repeated("b", 300) + "a", Repeated(" ", 130) + "ab", Repeated("\xC3\xA9" "b", 130),
    Repeated("e\xCC\x81" "b ", 130), Repeated("\xC3\xA9", 300)};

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

// A box's text read in one stream: with few sets the 64-byte block pass
// (where the processor has the vector instructions) and the byte-by-byte
// pass after it; with more sets than the block pass takes (as many as a
// batch holds), the byte-by-byte pass alone, as on processors without them. Both give every line as
// BoxLines does, with ApplyRule's outcome.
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
    std::vector<std::string> few{"aeiou", "AEIOUY\xC3\xA9", "(\n\na"};
    std::vector<std::string> many = few;
    for (const char* more : {"x", "", " ", "0-'"}) {
        if (many.size() < SetBatch::kCapacity) many.push_back(more);
    }
    for (const std::vector<std::string>* sets : {&few, &many}) {
        const std::vector<std::string_view> views(sets->begin(), sets->end());
        const SetBatch batch(views);
        std::vector<std::string_view> lines;
        batch.EvaluateLines(text, [&](std::string_view line, const SetBatch::Outcome& outcome) {
            lines.push_back(line);
            for (std::size_t i = 0; i < views.size(); ++i) {
                TResultRec record;
                ApplyRule(1, views[i], line, record, nullptr);
                EXPECT_EQ(outcome.Total(i), record.Counts[0]) << views.size() << " sets, line \"" << Escaped(line) << '"';
                ApplyRule(2, views[i], line, record, nullptr);
                EXPECT_EQ((outcome.alternates >> i) & 1, record.Passed ? 1u : 0u)
                    << views.size() << " sets, line \"" << Escaped(line) << '"';
            }
            return true;
        });
        const std::vector<std::string_view> expected = BoxLines(text);
        EXPECT_EQ(lines, expected);
        ASSERT_EQ(lines.size(), expected.size());
        for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].data(), expected[i].data());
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
