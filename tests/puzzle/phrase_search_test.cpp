// The phrase search: rules 3 and 4 and the properties told in report order,
// the first passing run's solutions as they come and the others after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/phrase_properties.h"
#include "puzzle/phrase_search.h"

namespace vowlix {
namespace {

// Every event as a line of text, rule and property events in one list.
class Recorder final : public SearchSink, public PropertySink {
public:
    // Kept in the order of the calls, so comparing the whole list checks the sequence of events as
    // well as their content.
    std::vector<std::string> events;

    // word is the 1-based place of the failing phrase in the left column: "deft", second after
    // "abc", gives "rule 3/2 count failed at 2 deft".
    void LeftFailed(std::int32_t rule, std::int64_t set, std::int64_t word, bool count,
                    std::string_view phrase) override
    {
        Add("rule " + Run(rule, set) + (count ? " count" : " true/false") + " failed at " + std::to_string(word) + " " +
            std::string(phrase));
    }
    void LeftPassed(std::int32_t rule, std::int64_t set) override { Add("rule " + Run(rule, set) + " passed"); }
    // Unlike word in LeftFailed, index counts from 0: the first line of the right column is
    // solution 0.
    void Solution(std::int32_t rule, std::int64_t set, std::size_t index, std::string_view phrase) override
    {
        Add("rule " + Run(rule, set) + " solution " + std::to_string(index) + " " + std::string(phrase));
    }
    void NoSolution(std::int32_t rule, std::int64_t set) override { Add("rule " + Run(rule, set) + " none"); }

    // Both sinks use the same method names. The parameter lists differ, a rule with a set against
    // a property index, so one class can override the two sets of methods.
    void LeftFailed(std::size_t property, std::int64_t word, std::string_view phrase) override
    {
        Add(Name(property) + " failed at " + std::to_string(word) + " " + std::string(phrase));
    }
    void LeftPassed(std::size_t property) override { Add(Name(property) + " passed"); }
    void Solution(std::size_t property, std::size_t index, std::string_view phrase) override
    {
        Add(Name(property) + " solution " + std::to_string(index) + " " + std::string(phrase));
    }
    void NoSolution(std::size_t property) override { Add(Name(property) + " none"); }

private:
    void Add(std::string line) { events.push_back(std::move(line)); }
    // Gives a run as rule/set, with sets counted from 1: rule 3 on the second letter set is "3/2".
    static std::string Run(std::int32_t rule, std::int64_t set)
    {
        return std::to_string(rule) + "/" + std::to_string(set);
    }
    static std::string Name(std::size_t property) { return std::string(kPhraseProperties[property].name); }
};

// value() throws when the name is unknown, so a misspelt property fails the test instead of
// searching for something else.
std::size_t Property(std::string_view name) { return FindPhraseProperty(name).value(); }

// One recorder serves as both sinks, which puts rule and property events in a single list and
// makes their relative order testable. It is new for each search, so no events carry over.
std::vector<std::string> Search(const PhraseSearchInput& input)
{
    Recorder recorder;
    RunPhraseSearch(input, recorder, recorder);
    return recorder.events;
}

TEST(PhraseSearch, RulesThenPropertiesInReportOrder)
{
    PhraseSearchInput input;
    input.rule3 = input.rule4 = true;
    input.letterSets = {"aeiou", "abc"};
    // Property runs follow the order given here, not the table's: the doubled character comes
    // before "no character twice", although the table has them the other way round.
    input.properties = {Property("in alphabetical order"), Property("a doubled character"),
                        Property("no character twice"), Property("the same letter sum")};
    // With the set "abc" the first phrase holds three different members and the second none, so
    // rule 3 fails at 2. Rule 4 already fails at 1 for both sets, as three letters cannot split
    // evenly.
    input.leftText = "abc\ndeft\n";
    // The lines end in \r\n and the last has no ending at all; the reported phrases must come
    // without the \r, and the last line must still be read.
    input.rightText = "xyz\r\nDefend\r\nab cd";
    EXPECT_EQ(Search(input),
              (std::vector<std::string>{
                  // One different vowel in each left phrase.
                  "rule 3/1 passed",
                  "rule 3/1 solution 1 Defend",
                  "rule 3/1 solution 2 ab cd",
                  "rule 3/2 count failed at 2 deft",
                  "rule 4/1 true/false failed at 1 abc",
                  "rule 4/2 true/false failed at 1 abc",
                  "in alphabetical order passed",
                  "in alphabetical order solution 0 xyz",
                  "in alphabetical order solution 2 ab cd",
                  "a doubled character failed at 1 abc",
                  "no character twice passed",
                  "no character twice solution 0 xyz",
                  "no character twice solution 2 ab cd",
                  "the same letter sum failed at 2 deft",
              }));
}

TEST(PhraseSearch, TheFirstPassingRunNeedNotBeTheFirst)
{
    PhraseSearchInput input;
    input.rule4 = true;
    input.letterSets = {"b"};
    input.properties = {Property("a doubled character"), Property("the same letter sum"),
                        Property("in alphabetical order")};
    input.leftText = "ab\nba";
    // Rule 4 needs b to be half of the letters, which only "ba" meets. The letter sum of 3 is met
    // by "c" and "ba", while "xyz" gives 75 and "aa" 2.
    input.rightText = "c\nxyz\nba\naa";
    EXPECT_EQ(Search(input),
              (std::vector<std::string>{
                  "rule 4/1 passed",
                  "rule 4/1 solution 2 ba",
                  "a doubled character failed at 1 ab",
                  // Both left phrases sum to 3.
                  "the same letter sum passed",
                  "the same letter sum solution 0 c",
                  "the same letter sum solution 2 ba",
                  "in alphabetical order failed at 2 ba",
              }));
    // Without rule 4 the first run to pass is the second property, after one that failed. A run
    // that passes on the left but finds nothing on the right must still say so with "none"; failed
    // runs tell only their failure.
    input.rule4 = false;
    input.rightText = "";
    EXPECT_EQ(Search(input),
              (std::vector<std::string>{
                  "a doubled character failed at 1 ab",
                  "the same letter sum passed",
                  "the same letter sum none",
                  "in alphabetical order failed at 2 ba",
              }));
}

TEST(PhraseSearch, TheSamplePuzzle)
{
    PhraseSearchInput input;
    input.rule3 = input.rule4 = true;
    input.letterSets = {"aeiou", "aeiouy"};
    // Nina Simone has five vowels in ten letters and so passes rule 4, which is why that rule
    // fails at 2 and not at 1. No run passes, so nothing from the right column is reported.
    input.leftText = "Nina Simone\nJude Law\nPele\nLady Gaga\nMike Tyson\nBela Lugosi";
    input.rightText = "Tina Turner\nDemi Lovato\nBob Dylan\nKate Moss";
    // Nina Simone holds four different vowels, Jude Law three; Jude Law's
    // seven letters cannot split evenly.
    EXPECT_EQ(Search(input),
              (std::vector<std::string>{
                  "rule 3/1 count failed at 2 Jude Law",
                  "rule 3/2 count failed at 2 Jude Law",
                  "rule 4/1 true/false failed at 2 Jude Law",
                  "rule 4/2 true/false failed at 2 Jude Law",
              }));
}

// A right column cut into pieces, read on one thread or several, tells what
// one reading tells: each run's solutions in column order with their
// indices over the whole column, the first passing run's included.
TEST(PhraseSearch, PiecesTellWhatOneReadingTells)
{
    std::string long_;
    for (int i = 0; i < 3000; ++i) {
        static const char* const words[] = {"abc",
                                            "Defend",
                                            "",
                                            "xyz",
                                            "b\xC3\xA9"
                                            "b",
                                            "ab cd",
                                            "ba\r",
                                            "kayak",
                                            "aa"};
        // 7 and 9 share no factor, so any nine lines in a row use each word once, in a mixed
        // order.
        long_ += words[i * 7 % 9];
        // Both line endings occur in one text. The word "ba\r" falls on a \r\n line each time,
        // which leaves two carriage returns before its newline.
        long_ += i % 3 == 0 ? "\r\n" : "\n";
    }
    PhraseSearchInput input;
    input.rule3 = input.rule4 = true;
    input.letterSets = {"aeiou", "b", "abc"};
    input.properties = {Property("in alphabetical order"), Property("a doubled character"),
                        Property("the same letter sum"), Property("reads the same backwards")};
    // These two phrases make some runs pass and others fail: rule 3 passes for all three sets,
    // rule 4 fails at 1 for "abc", and of the properties only the letter sum passes.
    input.leftText = "ab\nba";
    // Covers a column that ends in a newline, one whose last line has none, and texts with far
    // fewer bytes than the 64 pieces asked for below.
    for (const std::string& right : {long_, long_ + "kayak", std::string("ab"), std::string("\n\n"), std::string()}) {
        input.rightText = right;
        input.pieces = 1;
        input.threads = 1;
        // The reading in one piece on one thread is the reference, taken anew for each right
        // column.
        const std::vector<std::string> one = Search(input);
        for (const std::size_t pieces : {2, 3, 7, 64}) {
            // Four threads also meet two and three pieces, so there can be more threads than work;
            // the events must still come in column order.
            for (const std::size_t threads : {1, 4}) {
                input.pieces = pieces;
                input.threads = threads;
                EXPECT_EQ(Search(input), one) << right.size() << " bytes, " << pieces << " pieces, " << threads;
            }
        }
    }
    input.rightText = long_;
    input.pieces = 7;
    // Guards against comparing lists that are equal only because they are nearly empty. Rule 3
    // with the vowels alone is met by at least five of the nine words, which over 3000 lines gives
    // more than 1600 solutions.
    EXPECT_GT(Search(input).size(), 1000u);
}

// Letter sets and texts are filled in, but no rule is switched on and no property is listed. This
// relies on a new input having both rules off.
TEST(PhraseSearch, NothingAskedTellsNothing)
{
    PhraseSearchInput input;
    input.letterSets = {"aeiou"};
    input.leftText = "a";
    input.rightText = "b";
    EXPECT_TRUE(Search(input).empty());
}

}  // namespace
}  // namespace vowlix
