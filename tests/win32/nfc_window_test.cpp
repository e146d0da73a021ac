// Canonically equivalent spellings through the real Win32 TForm1: the shared
// table of cases, typed into the boxes as UTF-16, searched with a click, and
// read back from the results box and the recorded notices.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/win32/utf16.h"
#include "platform/win32/win32_application.h"
#include "tests/support/nfc_cases.h"
#include "tests/win32/gui_driver.h"
#include "ui/win32/form1.h"
#include "ui/win32/rules_box.h"

namespace vowlix::win32 {
namespace {

using nfc_cases::NfcCase;
using testing::ClickRule;
using testing::Pump;
using testing::Watchdog;
using testing::WindowText;

// A case, and whether its two spellings trade places: `second` in the left
// column and `first` in the right.
using Spellings = std::tuple<NfcCase, bool>;

class EquivalentSpellingsInTheWindow : public ::testing::TestWithParam<Spellings> {
protected:
    void SetUp() override
    {
        form = std::make_unique<TForm1>(96);
        form->SetNotice([this](const std::string& text) { notices.push_back(text); });
        ShowWindow(form->Handle(), SW_SHOW);
        SetForegroundWindow(form->Handle());
        Pump(form->Handle());
    }

    // A click on the check box of rule `index`.
    void TickRule(int index) { ClickRule(form->Handle(), form->RulesBox, index, true); }

    // The whole text of `box` replaced, as a paste over a selection lands.
    static void Type(HWND box, const std::string& text)
    {
        const std::wstring wide = Utf16(text);
        SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    }

    Watchdog watchdog;
    static inline TWin32Application application;
    std::unique_ptr<TForm1> form;
    std::vector<std::string> notices;
};

TEST_P(EquivalentSpellingsInTheWindow, FindTheOtherSpellingAsTheSolution)
{
    const auto& [c, swapped] = GetParam();
    const std::string left = swapped ? c.second : c.first;
    const std::string right = swapped ? c.first : c.second;
    Type(form->LettersMemo, c.letterSet);
    Type(form->TestList1, left);
    Type(form->TestList2, right);
    ASSERT_EQ(WindowText(form->TestList1), left);
    ASSERT_EQ(WindowText(form->TestList2), right);
    TickRule(0);
    TickRule(1);
    ASSERT_EQ(RuleFlags(form->RulesBox), (std::vector<bool>{true, true}));

    SendMessageW(form->SearchBtn, BM_CLICK, 0, 0);

    // A solution's notice breaks its line with CR; the results box shows
    // that break as its own CR LF.
    const auto solution = [&](int rule, const char* lineBreak) {
        return "Solution!!" + std::string(lineBreak) + "Rule " + std::to_string(rule) + " with letter set 1, word " +
            right + " passes tests)";
    };
    const auto passed = [](int rule) {
        return "Rule " + std::to_string(rule) +
            " with letter set 1, passes all left column phrases, now check possible solution words";
    };
    std::string report = passed(1) + "\r\n" + solution(1, "\r\n") + "\r\n";
    std::vector<std::string> expectedNotices{solution(1, "\r")};
    if (c.alternates) {
        report += passed(2) + "\r\n" + solution(2, "\r\n");
        expectedNotices.push_back(solution(2, "\r"));
    } else {
        report += "True/False rule 2, letter set 1, failed at word 1 (" + left + ")";
    }
    EXPECT_EQ(WindowText(form->ResultsMemo), report);
    EXPECT_EQ(notices, expectedNotices);
}

INSTANTIATE_TEST_SUITE_P(Win32, EquivalentSpellingsInTheWindow,
                         ::testing::Combine(::testing::ValuesIn(nfc_cases::kCases), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                 (std::get<1>(info.param) ? "_SecondLeft" : "_FirstLeft");
                         });

}  // namespace
}  // namespace vowlix::win32

namespace vowlix::nfc_cases {
// Test names say what a case is.
void PrintTo(const NfcCase& c, std::ostream* os) { *os << c.name; }
}  // namespace vowlix::nfc_cases
