// The search's lean kernel against ApplyRule: every set of a batch gives the
// total and the alternation outcome ApplyRule's record holds.
#include <gtest/gtest.h>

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
// the same places) and ApplyRule (the same outcomes).
void ExpectLinesLikeApplyRule(const std::vector<std::string_view>& sets, std::string_view text)
{
    const SetBatch batch(sets);
    std::vector<std::string_view> lines;
    batch.EvaluateLines(text, [&](std::string_view line, const SetBatch::Outcome& outcome) {
        lines.push_back(line);
        for (std::size_t i = 0; i < sets.size(); ++i) {
            TResultRec record;
            ApplyRule(1, sets[i], line, record, nullptr);
            EXPECT_EQ(outcome.Total(i), record.Counts[0]) << sets.size() << " sets, line \"" << Escaped(line) << '"';
            ApplyRule(2, sets[i], line, record, nullptr);
            EXPECT_EQ((outcome.alternates >> i) & 1, record.Passed ? 1u : 0u)
                << sets.size() << " sets, line \"" << Escaped(line) << '"';
        }
        return true;
    });
    const std::vector<std::string_view> expected = BoxLines(text);
    EXPECT_EQ(lines, expected);
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].data(), expected[i].data());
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
// few hold a CR, two blanks side by side, or a letter from 0x80 up
// (composed, decomposed, or not UTF-8).
TEST(SetBatchKernel, ReadsGeneratedBoxTextsLikeApplyRule)
{
    const std::vector<std::string_view> kinds[2] = {{"a", "e", "o", "E", "U"}, {"b", "k", "T", "y", "Y"}};
    const std::vector<std::string_view> rare{"  ", "\r", "\xC3\xA9", "e\xCC\x81", "\xFF", "\t"};
    const std::vector<std::string_view> sets{"aeiou", "AEIOUY\xC3\xA9", "bk"};
    std::minstd_rand random(20261222);
    for (int round = 0; round < 300; ++round) {
        std::string text;
        const unsigned lines = random() % 40;
        for (unsigned line = 0; line < lines; ++line) {
            const std::size_t length = random() % 150;
            const bool withRare = random() % 8 == 0;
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
        ExpectLinesLikeApplyRule(sets, text);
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
