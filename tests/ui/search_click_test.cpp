// The Search click on a window made of plain data: what it reads, what goes
// into the results box before each notice, and how it ends when the window
// goes during a notice.
#include "ui/search_click.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/form1_texts.h"

namespace vowlix {
namespace {

// A window whose results box is a list of lines and whose calls are logged.
class FakeWindow final : public SearchWindow {
public:
    std::vector<bool> flags{true, true};
    std::string letterSets{kLettersMemoText};
    std::string left{kTestList1Text};
    std::string right{kTestList2Text};
    std::vector<std::string> results{"Results display here"};
    // Each call, in order: "read", "clear", "append N", "notice TEXT",
    // "announce TEXT".
    std::vector<std::string> log;
    // The lines of the results box at each notice.
    std::vector<std::vector<std::string>> shownAtNotice;
    std::function<bool(const std::string&)> answer = [](const std::string&) { return true; };

    std::vector<bool> RuleFlags() override { return flags; }
    std::string_view ReadBox(SearchBox box) override
    {
        log.push_back("read");
        return box == SearchBox::LetterSets ? letterSets : box == SearchBox::LeftPhrases ? left : right;
    }
    void ClearResults() override
    {
        log.push_back("clear");
        results.clear();
    }
    void AppendResults(const std::vector<std::string>& lines) override
    {
        log.push_back("append " + std::to_string(lines.size()));
        results.insert(results.end(), lines.begin(), lines.end());
    }
    bool ShowNotice(const std::string& text) override
    {
        log.push_back("notice " + text);
        shownAtNotice.push_back(results);
        return answer(text);
    }
    void Announce(const std::string& text) override { log.push_back("announce " + text); }
};

const std::string kSampleSolution = "Solution!!\rRule 2 with letter set 2, word Demi Lovato passes tests)";

TEST(SearchClick, ReadsEachBoxOnceAndShowsTheLineBeforeItsNotice)
{
    FakeWindow window;
    SearchClick(window);
    const std::vector<std::string> report{
        "Letter count rule 1, letter set 1, failed at word 2 (Jude Law)",
        "Letter count rule 1, letter set 2, failed at word 2 (Jude Law)",
        "True/False rule 2, letter set 1, failed at word 4 (Lady Gaga)",
        "Rule 2 with letter set 2, passes all left column phrases, now check possible solution words", kSampleSolution};
    EXPECT_EQ(window.results, report);
    EXPECT_EQ(window.log,
              (std::vector<std::string>{"read", "read", "read", "clear", "append 5", "notice " + kSampleSolution}));
    EXPECT_EQ(window.shownAtNotice, std::vector<std::vector<std::string>>{report});
}

TEST(SearchClick, LinesAfterTheLastNoticeGoInAtTheEnd)
{
    FakeWindow window;
    window.right = "Demi Lovato\nBob Dylan\nDemi Lovato";
    window.letterSets = "aeiouy\naeiouy";
    window.flags = {false, true};
    SearchClick(window);
    const auto notice = [](int set) {
        return "notice Solution!!\rRule 2 with letter set " + std::to_string(set) + ", word Demi Lovato passes tests)";
    };
    EXPECT_EQ(window.log,
              (std::vector<std::string>{"read", "read", "read", "clear", "append 2", notice(1), "append 1", notice(1),
                                        "append 2", notice(2), "append 1", notice(2)}));
    window.flags = {true, false};
    SearchClick(window);
    EXPECT_EQ(window.log[window.log.size() - 2], "append 2");
    EXPECT_EQ(window.results.size(), 2u);
}

// A search that shows no notice ends by telling a screen reader so, after
// its lines are in; one that shows a notice tells nothing more.
TEST(SearchClick, ASearchWithoutNoticeAnnouncesItsEnd)
{
    struct Case {
        std::vector<bool> flags;
        std::string letterSets;
        std::string announced;
    };
    const Case cases[] = {
        {{true, true}, "aeiou\naeiouy", "No solution; 5 lines in the results"},
        {{true, false}, "aeiou", "No solution; 1 line in the results"},
        {{false, false}, "aeiou", "No solution; 0 lines in the results"},
    };
    for (const Case& c : cases) {
        FakeWindow window;
        window.right = "Bob Dylan\nKate Moss";
        window.flags = c.flags;
        window.letterSets = c.letterSets;
        SearchClick(window);
        ASSERT_GE(window.log.size(), 2u);
        EXPECT_EQ(window.log.back(), "announce " + c.announced);
        EXPECT_EQ(window.log[window.log.size() - 2].rfind(window.results.empty() ? "clear" : "append", 0), 0u);
    }
    FakeWindow solved;
    SearchClick(solved);
    EXPECT_EQ(solved.log.back(), "notice " + kSampleSolution);
}

TEST(SearchClick, StopsWhenTheWindowGoesDuringANotice)
{
    // Rule 3 is no rule: each of its evaluations would show a message, so
    // any evaluation after the stop would be seen.
    FakeWindow window;
    window.flags = {false, true, true};
    window.answer = [](const std::string&) { return false; };
    SearchClick(window);
    ASSERT_EQ(window.shownAtNotice.size(), 1u);
    EXPECT_EQ(window.log.back(), "notice " + kSampleSolution);
    EXPECT_EQ(window.results.back(), kSampleSolution);

    // Gone at the first of the invalid rule's messages: nothing after it.
    FakeWindow other;
    other.flags = {false, false, true};
    other.answer = [](const std::string& text) { return text != "Invalid rule number3"; };
    SearchClick(other);
    EXPECT_EQ(other.log, (std::vector<std::string>{"read", "read", "read", "clear", "notice Invalid rule number3"}));
}

TEST(SearchClick, AThrowFromTheNoticeLeavesTheLinesBeforeItShown)
{
    FakeWindow window;
    window.answer = [](const std::string&) -> bool { throw std::runtime_error("the notice failed"); };
    EXPECT_THROW(SearchClick(window), std::runtime_error);
    EXPECT_EQ(window.results.size(), 5u);
    EXPECT_EQ(window.results.back(), kSampleSolution);
}

}  // namespace
}  // namespace vowlix
