// The window's table and its initial texts: the sample solves as designed,
// the instructions keep their exact first paragraph.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "puzzle/box_lines.h"
#include "puzzle/search.h"
#include "ui/form1_layout.h"

namespace vowlix {
namespace {

// Runs the window's own table of texts through the line splitter and the search, with no window
// open. TextOf() looks a control up by name, BoxLines() cuts its text into lines, and RunSearch()
// sends its output through a ReportSink to a Lines object and a notice callback, which the test
// then compares with fixed strings. The other tests read the table itself: the shape of the sample
// names, the wording of the instructions, and the order and naming of the controls.
std::string_view TextOf(std::string_view name)
{
    const ControlSpec* control = FindControl(name);
    // EXPECT, since ASSERT cannot be used in a function that returns a value. A wrong name is
    // recorded as a failure and the empty view keeps the caller from reading through null.
    EXPECT_NE(control, nullptr) << name;
    return control ? control->text : std::string_view{};
}

// Collects the report in memory. Clear() empties the list, so what a test compares is what was
// appended after the last clearing.
class Lines : public Report {
public:
    void Clear() override { lines.clear(); }
    void Append(const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};

TEST(Form1Layout, TheSampleGivesOneSolutionAfterThreeFailures)
{
    SearchInput input{.ruleFlags = {true, true},
                      .letterSets = BoxLines(TextOf("LettersMemo")),
                      .leftPhrases = BoxLines(TextOf("TestList1")),
                      .rightPhrases = BoxLines(TextOf("TestList2"))};
    // ASSERT ends the test here if the sample was cut up differently, as the word numbers expected
    // below would then mean nothing.
    ASSERT_EQ(input.leftPhrases.size(), 6u);
    ASSERT_EQ(input.rightPhrases.size(), 4u);
    Lines report;
    std::vector<std::string> notices;
    ReportSink sink(report, [&](const std::string& text) { notices.push_back(text); });
    RunSearch(input, sink);
    // Rule 1 stops at Jude Law with both sets: Jude has two vowels, Law has one. Rule 2 stops at
    // Lady Gaga while y is a consonant, since d, y and G then stand together; with set 2 the y is
    // a vowel and the letters alternate.
    const std::vector<std::string> expected{
        "Letter count rule 1, letter set 1, failed at word 2 (Jude Law)",
        "Letter count rule 1, letter set 2, failed at word 2 (Jude Law)",
        "True/False rule 2, letter set 1, failed at word 4 (Lady Gaga)",
        "Rule 2 with letter set 2, passes all left column phrases, now check possible solution words",
        "Solution!!\rRule 2 with letter set 2, word Demi Lovato passes tests)"};
    EXPECT_EQ(report.lines, expected);
    // The notice carries the same string as the report's last line, carriage return included.
    EXPECT_EQ(notices, std::vector<std::string>{expected.back()});
}

TEST(Form1Layout, SampleNamesAreOfTheDeclaredShape)
{
    int singleWord = 0;
    for (std::string_view name : BoxLines(TextOf("TestList1"))) {
        if (name.find(' ') == std::string_view::npos) ++singleWord;
    }
    EXPECT_EQ(singleWord, 1);
    for (std::string_view name : BoxLines(TextOf("TestList2"))) {
        EXPECT_NE(name.find(' '), std::string_view::npos) << name;
    }
}

TEST(Form1Layout, InstructionsAndStatementHaveTheirLines)
{
    const auto memo4 = BoxLines(TextOf("Memo4"));
    ASSERT_EQ(memo4.size(), 16u);
    EXPECT_EQ(memo4[0], "The \"Search\" button will search the left hand list looking for");
    EXPECT_EQ(memo4[1], "rules which apply to all phrases using the given \"Letter");
    EXPECT_EQ(memo4[2], "Sets\".  Use the checkboxes to select rules to use in the search.  ");
    EXPECT_EQ(memo4[3], "If successfully found, check if any of the qualified rules also apply ");
    EXPECT_EQ(memo4[4], "to a single phrae in the right hand column.  If so, we have a ");
    EXPECT_EQ(memo4[5], "unique solution!  If not, we probably need more rules :>).");
    EXPECT_EQ(memo4[6], "");
    EXPECT_EQ(memo4[11], "");
    // Together with the checks above this covers all 16 lines: 0 to 5 by wording, 6 and 11 as
    // empty, the other eight as not empty.
    for (std::size_t i : {7u, 8u, 9u, 10u, 12u, 13u, 14u, 15u}) EXPECT_NE(memo4[i], "") << i;

    const auto memo1 = BoxLines(TextOf("Memo1"));
    ASSERT_EQ(memo1.size(), 5u);
    EXPECT_EQ(memo1[1], "");

    EXPECT_EQ(BoxLines(TextOf("ResultsMemo")), (std::vector<std::string_view>{"Results display here", "", "", "", ""}));
    EXPECT_EQ(std::vector<std::string_view>(RulesBoxItems().begin(), RulesBoxItems().end()),
              (std::vector<std::string_view>{"1:  Vowel counts per word (total and by letter)",
                                             "2: Vowel and non-vowels (consonants) alternate in de-blanked phrase."}));
}

TEST(Form1Layout, NamesAreUniqueAndParentsComeFirst)
{
    std::set<std::string_view> seen;
    for (const ControlSpec& control : Form1Controls()) {
        // The parent is looked up before the control's own name goes in, so a control that names
        // itself or a later one as parent fails.
        EXPECT_TRUE(control.parent.empty() || seen.count(control.parent)) << control.name;
        // insert() gives false in second when the name is already in the set, which is how a
        // duplicate shows.
        EXPECT_TRUE(seen.insert(control.name).second) << control.name;
        EXPECT_FALSE(control.accessibleName.empty()) << control.name;
    }
    EXPECT_EQ(seen.size(), 12u);
}

}  // namespace
}  // namespace vowlix
