// The search: report lines and notices, checked as one ordered list of events.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "puzzle/box_lines.h"
#include "puzzle/search.h"

namespace vowlix {
namespace {

// Logs every report call and every notice into one list, in order.
class Recorder : public Report {
public:
    // Logged like any other event, so a test can tell whether the emptying came before or after a
    // given line.
    void Clear() override { events.push_back("clear"); }
    // The prefix keeps a report line apart from a notice with the same text; a solution produces
    // both.
    void Append(const std::string& line) override { events.push_back("line: " + line); }
    // The returned callback holds a pointer to this recorder, so the recorder must stay alive and
    // in place for as long as a search may call it.
    ShowMessage Notice()
    {
        return [this](const std::string& text) { events.push_back("notice: " + text); };
    }
    std::vector<std::string> events;
};

// The window's way: the report, with the notice also showing ApplyRule's
// messages.
void SearchLines(const SearchInput& input, Recorder& recorder)
{
    // The same callback is handed over twice: the sink uses it to announce solutions, RunSearch to
    // pass on rule messages. Both land in one list, which makes their order relative to the report
    // lines testable.
    ReportSink sink(recorder, recorder.Notice());
    RunSearch(input, sink, recorder.Notice());
}

// Same wiring as SearchLines, but the left and right columns arrive as whole texts and are split
// into lines by the search itself.
void SearchTexts(const SearchBoxes& boxes, Recorder& recorder)
{
    ReportSink sink(recorder, recorder.Notice());
    RunSearchOnBoxes(boxes, sink, recorder.Notice());
}

// Line and Notice repeat the prefixes Recorder writes; change them together or no expected event
// will match.
std::string Line(const std::string& text) { return "line: " + text; }
std::string Notice(const std::string& text) { return "notice: " + text; }

// One builder serves both the report line and the notice, because the two must carry identical
// text. The comparison is on the whole string, so the CR and the closing parenthesis count as
// well.
std::string SolutionText(int rule, int set, const std::string& phrase)
{
    return "Solution!!\rRule " + std::to_string(rule) + " with letter set " + std::to_string(set) + ", word " + phrase +
        " passes tests)";
}

// Expected once the whole left column has held for a rule and set. Solutions or a NoSolution line
// for the same pair come after it.
std::string Passed(int rule, int set)
{
    return Line("Rule " + std::to_string(rule) + " with letter set " + std::to_string(set) +
                ", passes all left column phrases, now check possible solution words");
}

// Expected only after Passed for the same rule and set, when no right phrase qualified. A run
// whose left column fails ends with its failure line and gets neither.
std::string NoSolution(int rule, int set)
{
    return Line("No solution found\rRule " + std::to_string(rule) + " with letter set " + std::to_string(set) +
                ", failed all right column phrases.");
}

// One search input with the events it must cause. The lists hold views, so the texts behind them
// have to outlive the test run; the string literals used below do.
struct Scenario {
    // Also becomes the suffix of the generated test's name, so it must be unique within the suite
    // and made of characters that a test name allows.
    const char* name;
    // Position i switches rule i + 1, so {true, false, true} runs rules 1 and 3. The list may be
    // shorter than the rules list, or empty, which runs nothing.
    std::vector<bool> ruleFlags;
    // The position plus one is the set number in the messages. An empty string is still a set and
    // takes a number; it just matches no letter.
    std::vector<std::string_view> letterSets;
    std::vector<std::string_view> left;
    std::vector<std::string_view> right;
    std::vector<std::string> events;  // after the opening "clear"
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Scenario's namespace. A
// failure then shows the scenario's name instead of a dump of the object's bytes.
void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

// Both TEST_P bodies below run for each scenario, once with ready-made lists and once with box
// texts, so a single expected list pins down both entry points.
class SearchScenario : public testing::TestWithParam<Scenario> {};

TEST_P(SearchScenario, ReportsAndNotifiesInOrder)
{
    const Scenario& s = GetParam();
    Recorder recorder;
    SearchLines({s.ruleFlags, s.letterSets, s.left, s.right}, recorder);
    // The clear is expected even where nothing runs, as in NoRuleTicked, whose own event list is
    // empty.
    std::vector<std::string> expected{"clear"};
    expected.insert(expected.end(), s.events.begin(), s.events.end());
    // Comparing whole lists catches missing, extra and swapped events alike.
    EXPECT_EQ(recorder.events, expected);
}

// Each line followed by a line break, alternately LF and CR LF.
std::string BoxText(const std::vector<std::string_view>& lines)
{
    // Breaks end lines rather than separate them, which keeps an empty list apart from a list with
    // one empty phrase: {} gives no text at all, {""} gives "\n". For {"to do", "pony", "a bit"}
    // the result is "to do\npony\r\na bit\n".
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += lines[i];
        text += i % 2 == 0 ? "\n" : "\r\n";
    }
    return text;
}

// Straight from the boxes' texts: the same report and notices.
TEST_P(SearchScenario, ReadsTheBoxTextsAlike)
{
    const Scenario& s = GetParam();
    // BoxLines returns views into the text it is given, so the three texts are kept in named
    // strings until the search has finished.
    const std::string letters = BoxText(s.letterSets);
    const std::string left = BoxText(s.left);
    const std::string right = BoxText(s.right);
    Recorder recorder;
    // Only the letter sets are split here; the two columns go in unsplit.
    SearchTexts({s.ruleFlags, BoxLines(letters), left, right}, recorder);
    std::vector<std::string> expected{"clear"};
    expected.insert(expected.end(), s.events.begin(), s.events.end());
    EXPECT_EQ(recorder.events, expected);
}

// The sets differ only in y, which decides "pony": with set 1 it has one vowel against two in "to
// do" and ends in two consonants, so both rules fail it. With set 2 it has two vowels and
// alternates, so both pass.
const std::vector<std::string_view> kVowelSets{"aeiou", "aeiouy"};

// Runs are ordered by rule first, then by set. In WorkedExample, rule 1 with set 2 takes its
// total, 2, from "to do"; the right phrases have 3, 1 and 1, so none qualifies. Rule 2 ignores
// blanks and wants vowels and consonants to take turns: "sofa bed" does, while "malt" ends in two
// consonants and "pram" starts with two.
INSTANTIATE_TEST_SUITE_P(
    Runs, SearchScenario,
    testing::Values(
        Scenario{"WorkedExample",
                 {true, true},
                 kVowelSets,
                 {"to do", "pony", "a bit"},
                 {"sofa bed", "malt", "pram"},
                 {Line("Letter count rule 1, letter set 1, failed at word 2 (pony)"), Passed(1, 2), NoSolution(1, 2),
                  Line("True/False rule 2, letter set 1, failed at word 2 (pony)"), Passed(2, 2),
                  Line(SolutionText(2, 2, "sofa bed")), Notice(SolutionText(2, 2, "sofa bed"))}},
        Scenario{"NoRuleTicked", {false, false}, kVowelSets, {"to do"}, {"sofa bed"}, {}},
        Scenario{"NoFlagsAtAll", {}, kVowelSets, {"to do"}, {"sofa bed"}, {}},
        Scenario{"NoLetterSets", {true, true}, {}, {"to do"}, {"sofa bed"}, {}},
        Scenario{"EmptyListsEverywhere",
                 {true, true},
                 kVowelSets,
                 {},
                 {},
                 {Passed(1, 1), NoSolution(1, 1), Passed(1, 2), NoSolution(1, 2), Passed(2, 1), NoSolution(2, 1),
                  Passed(2, 2), NoSolution(2, 2)}},
        // With no left phrase the reference total stays 0: only phrases
        // without a letter of the set qualify.
        Scenario{"EmptyLeftListCounts",
                 {true, false},
                 kVowelSets,
                 {},
                 {"pram", "dry", "psst", ""},
                 {Passed(1, 1), Line(SolutionText(1, 1, "dry")), Notice(SolutionText(1, 1, "dry")),
                  Line(SolutionText(1, 1, "psst")), Notice(SolutionText(1, 1, "psst")), Line(SolutionText(1, 1, "")),
                  Notice(SolutionText(1, 1, "")), Passed(1, 2), Line(SolutionText(1, 2, "psst")),
                  Notice(SolutionText(1, 2, "psst")), Line(SolutionText(1, 2, "")), Notice(SolutionText(1, 2, ""))}},
        Scenario{"EmptyLeftListAlternation",
                 {false, true},
                 {"aeiou"},
                 {},
                 {"pram", "tomato", "x"},
                 {Passed(2, 1), Line(SolutionText(2, 1, "tomato")), Notice(SolutionText(2, 1, "tomato")),
                  Line(SolutionText(2, 1, "x")), Notice(SolutionText(2, 1, "x"))}},
        Scenario{"EmptyRightList",
                 {true, true},
                 {"aeiouy"},
                 {"to do", "a bit"},
                 {},
                 {Passed(1, 1), NoSolution(1, 1), Passed(2, 1), NoSolution(2, 1)}},
        // Totals agree whatever letters make them up; the right phrases are
        // held against the first left phrase's total.
        Scenario{"CountsCompareTotalsOnly",
                 {true, false},
                 {"aeiou"},
                 {"to do", "a bit"},
                 {"ee", "bad", "oui", "ab ba"},
                 {Passed(1, 1), Line(SolutionText(1, 1, "ee")), Notice(SolutionText(1, 1, "ee")),
                  Line(SolutionText(1, 1, "ab ba")), Notice(SolutionText(1, 1, "ab ba"))}},
        Scenario{"SingleLeftPhrase",
                 {true, false},
                 {"aeiou"},
                 {"pony"},
                 {"malt", "sofa bed", "x"},
                 {Passed(1, 1), Line(SolutionText(1, 1, "malt")), Notice(SolutionText(1, 1, "malt"))}},
        Scenario{"EmptyLetterSetLine",
                 {true, false},
                 {""},
                 {"to do", "pony"},
                 {"malt", ""},
                 {Passed(1, 1), Line(SolutionText(1, 1, "malt")), Notice(SolutionText(1, 1, "malt")),
                  Line(SolutionText(1, 1, "")), Notice(SolutionText(1, 1, ""))}},
        // Only the first failure is reported; the left scan ends there.
        Scenario{"FirstLeftFailureEndsTheScan",
                 {true, true},
                 {"aeiou"},
                 {"to do", "a bit", "pony", "riip", "xx"},
                 {"sofa"},
                 {Line("Letter count rule 1, letter set 1, failed at word 3 (pony)"),
                  Line("True/False rule 2, letter set 1, failed at word 3 (pony)")}},
        Scenario{"FirstLeftPhraseCanFailAlternation",
                 {false, true},
                 {"aeiou"},
                 {"ob bu", "tomato"},
                 {"sofa"},
                 {Line("True/False rule 2, letter set 1, failed at word 1 (ob bu)")}},
        // A phrase that qualifies in several runs is reported in each.
        Scenario{"SolutionInSeveralRuns",
                 {true, true},
                 kVowelSets,
                 {"to do"},
                 {"sofa", "ky"},
                 {Passed(1, 1), Line(SolutionText(1, 1, "sofa")), Notice(SolutionText(1, 1, "sofa")), Passed(1, 2),
                  Line(SolutionText(1, 2, "sofa")), Notice(SolutionText(1, 2, "sofa")), Passed(2, 1),
                  Line(SolutionText(2, 1, "sofa")), Notice(SolutionText(2, 1, "sofa")), Passed(2, 2),
                  Line(SolutionText(2, 2, "sofa")), Notice(SolutionText(2, 2, "sofa")), Line(SolutionText(2, 2, "ky")),
                  Notice(SolutionText(2, 2, "ky"))}},
        // Phrases appear exactly as typed, whatever bytes they hold.
        Scenario{"PhrasesAsTyped",
                 {true, true},
                 {"AEIOU"},
                 {" To Do ", "PoNy\t\xFF"},
                 {"  SoFa  BeD"},
                 {Line("Letter count rule 1, letter set 1, failed at word 2 (PoNy\t\xFF)"),
                  Line("True/False rule 2, letter set 1, failed at word 2 (PoNy\t\xFF)")}},
        Scenario{"SolutionAsTyped",
                 {false, true},
                 {"aeiou%"},
                 {},
                 {"  SoFa  BeD", "%s%d"},
                 {Passed(2, 1), Line(SolutionText(2, 1, "  SoFa  BeD")), Notice(SolutionText(2, 1, "  SoFa  BeD")),
                  Line(SolutionText(2, 1, "%s%d")), Notice(SolutionText(2, 1, "%s%d"))}},
        // A rule the rules list does not hold: ApplyRule shows its message
        // for every phrase and leaves the record as rule 1 left it, so the
        // count result and its reference total carry on.
        Scenario{"UnknownRuleTicked",
                 {true, false, true},
                 {"aeiou"},
                 {"to do"},
                 {"sofa"},
                 {Passed(1, 1), Line(SolutionText(1, 1, "sofa")), Notice(SolutionText(1, 1, "sofa")),
                  Notice("Invalid rule number3"), Passed(3, 1), Notice("Invalid rule number3"),
                  Line(SolutionText(3, 1, "sofa")), Notice(SolutionText(3, 1, "sofa"))}},
        Scenario{"ManyLetterSets",
                 {false, true},
                 {"x", "", "aeiou"},
                 {"ta"},
                 {"abb", "tt"},
                 {Line("True/False rule 2, letter set 1, failed at word 1 (ta)"),
                  Line("True/False rule 2, letter set 2, failed at word 1 (ta)"), Passed(2, 3), NoSolution(2, 3)}}),
    [](const testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

// More sets than the engine prepares together: set s holds only the s-th
// letter, so the right phrase of that letter is the one that fails its run.
TEST(SearchManySets, KeepsEachSetsOutcomeApart)
{
    const std::vector<std::string> letters{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"};
    // These views point into the strings of letters, which must not be changed or destroyed while
    // they are in use.
    const std::vector<std::string_view> views(letters.begin(), letters.end());
    Recorder recorder;
    // The letters serve as sets and as right phrases. No set contains z, so "zz" has total 0 and
    // passes rule 1 everywhere, while its two non-members side by side fail rule 2 everywhere.
    SearchLines({{true, true}, views, {"zz"}, views}, recorder);
    std::vector<std::string> expected{"clear"};
    for (std::size_t s = 0; s < letters.size(); ++s) {
        // Set numbers in messages start at 1, the index at 0.
        const int set = static_cast<int>(s + 1);
        expected.push_back(Passed(1, set));
        for (std::size_t j = 0; j < letters.size(); ++j) {
            // This phrase is the set's own letter, with total 1 against the reference 0. Set 3,
            // "c", therefore accepts "a", "b" and "d" to "k": ten solutions, each as a line and a
            // notice.
            if (j == s) continue;
            expected.push_back(Line(SolutionText(1, set, letters[j])));
            expected.push_back(Notice(SolutionText(1, set, letters[j])));
        }
    }
    // Rule 2 starts only after rule 1 has gone through all eleven sets, hence a second loop
    // instead of one more event in the first.
    for (std::size_t s = 0; s < letters.size(); ++s) {
        expected.push_back(Line("True/False rule 2, letter set " + std::to_string(s + 1) + ", failed at word 1 (zz)"));
    }
    EXPECT_EQ(recorder.events, expected);
}

// The same outcome as data: one call per report line, in report order,
// with the phrases as views into the inputs.
TEST(SearchSinkCalls, TellEachLineWithItsPhrase)
{
    // Implements SearchSink directly, bypassing ReportSink and its wording, so the numbers and
    // phrases are seen as the search passes them.
    struct Log : SearchSink {
        // Rule, set and word all count from 1: "pony", second in the left column, arrives as word
        // 2. countResult tells which kind of rule failed.
        void LeftFailed(std::int32_t rule, std::int64_t set, std::int64_t word, bool countResult,
                        std::string_view phrase) override
        {
            events.push_back("failed " + std::to_string(rule) + " " + std::to_string(set) + " " + std::to_string(word) +
                             (countResult ? " count " : " true/false ") + std::string(phrase));
        }
        void LeftPassed(std::int32_t rule, std::int64_t set) override
        {
            events.push_back("passed " + std::to_string(rule) + " " + std::to_string(set));
        }
        // Unlike the other numbers, rightIndex counts from 0: "sofa bed" is 0 and "ta da" is 3.
        void Solution(std::int32_t rule, std::int64_t set, std::size_t rightIndex, std::string_view phrase) override
        {
            events.push_back("solution " + std::to_string(rule) + " " + std::to_string(set) + " " +
                             std::to_string(rightIndex) + " " + std::string(phrase));
            // Keeps the view itself, not a copy, so that its address can be compared with the
            // input's afterwards.
            views.push_back(phrase);
        }
        // Both passing runs of this test find a solution, so a call here would add an event that
        // the expected list lacks.
        void NoSolution(std::int32_t rule, std::int64_t set) override
        {
            events.push_back("none " + std::to_string(rule) + " " + std::to_string(set));
        }
        std::vector<std::string> events;
        std::vector<std::string_view> views;
    } log;
    // "to do" sets the total to 2. "ta da" matches it and also alternates, so it solves both
    // rules; "sofa bed" has 3 vowels and solves only rule 2.
    const std::vector<std::string> expected{"failed 1 1 2 count pony",      "passed 1 2", "solution 1 2 3 ta da",
                                            "failed 2 1 2 true/false pony", "passed 2 2", "solution 2 2 0 sofa bed",
                                            "solution 2 2 3 ta da"};
    const std::vector<std::string_view> right{"sofa bed", "malt", "pram", "ta da"};
    RunSearch({{true, true}, kVowelSets, {"to do", "pony", "a bit"}, right}, log);
    EXPECT_EQ(log.events, expected);
    // Equal text at another address would mean a copy. The first view is "ta da", the only
    // solution under rule 1.
    EXPECT_EQ(log.views.front().data(), right[3].data());
    // The log is reused for the second run; leftovers from the first would spoil both comparisons.
    log.events.clear();
    log.views.clear();
    // Mixes CR LF with LF and has no final break, so the last phrase ends with the text.
    const std::string_view rightText = "sofa bed\r\nmalt\npram\nta da";
    RunSearchOnBoxes({{true, true}, kVowelSets, "to do\npony\na bit\n", rightText}, log);
    EXPECT_EQ(log.events, expected);
    // Here the view must point into the box text itself, at offset 20, where "ta da" begins.
    EXPECT_EQ(log.views.front().data(), rightText.data() + rightText.find("ta da"));
}

TEST(SearchReport, IsEmptiedBeforeAnythingElse)
{
    Recorder recorder;
    // Recorder's Clear only logs and erases nothing, so this planted entry stays at index 0 and
    // the search's first event lands at index 1.
    recorder.events = {"line: old report"};
    SearchLines({{true}, {"aeiou"}, {"to do"}, {"sofa"}}, recorder);
    // An ASSERT rather than an EXPECT: it ends the test before events[1] could be read out of
    // range.
    ASSERT_GE(recorder.events.size(), 2u);
    EXPECT_EQ(recorder.events[1], "clear");
    EXPECT_EQ(std::count(recorder.events.begin(), recorder.events.end(), "clear"), 1);
}

// The CR stands inside one report line; no line holds a line feed.
TEST(SearchReport, KeepsTheCarriageReturnInsideOneLine)
{
    // Unlike Recorder, this Clear really empties the list, so the indexes below count report lines
    // alone.
    struct Lines : Report {
        void Clear() override { lines.clear(); }
        void Append(const std::string& line) override { lines.push_back(line); }
        std::vector<std::string> lines;
    } report;
    std::vector<std::string> notices;
    ReportSink sink(report, [&](const std::string& text) { notices.push_back(text); });
    // The notice argument is left out here; only the sink's own callback can fill notices.
    RunSearch({{true, true}, {"aeiou", "aeiouy"}, {"to do", "pony", "a bit"}, {"sofa bed", "malt", "pram"}}, sink);
    // Each rule gives three lines: set 1 fails at "pony", set 2 passes the left column, then comes
    // the outcome. That puts the two outcomes at indexes 2 and 5.
    ASSERT_EQ(report.lines.size(), 6u);
    EXPECT_EQ(report.lines[2], "No solution found\x0DRule 1 with letter set 2, failed all right column phrases.");
    EXPECT_EQ(report.lines[5], "Solution!!\x0DRule 2 with letter set 2, word sofa bed passes tests)");
    // The solution is announced with exactly the text of its report line, and the "No solution
    // found" line is not announced at all.
    EXPECT_EQ(notices, std::vector<std::string>{report.lines[5]});
    for (const std::string& line : report.lines) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
}

}  // namespace
}  // namespace vowlix
