// The real Win32 TForm1, driven with messages: contents, search and its
// modal box, ticks, keyboard, geometry, density and the link.
#include <gtest/gtest.h>

#include <windows.h>

#include <oleacc.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/notice_text.h"
#include "platform/win32/message_box.h"
#include "platform/win32/utf16.h"
#include "platform/win32/win32_application.h"
#include "puzzle/box_lines.h"
#include "tests/win32/gui_driver.h"
#include "ui/form1_layout.h"
#include "ui/link_settings.h"
#include "ui/win32/form1.h"
#include "ui/win32/memo.h"
#include "ui/win32/rules_box.h"

namespace vowlix::win32 {
namespace {

using testing::BoundsInParent;
using testing::BoxCloser;
using testing::Click;
using testing::PressKey;
using testing::Pump;
using testing::SeenBox;
using testing::Watchdog;
using testing::WindowText;

// The box's own line breaks as the program writes them.
std::string AsBoxText(std::string_view text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            result += "\r\n";
            ++i;
        } else if (text[i] == '\n' || text[i] == '\r') {
            result += "\r\n";
        } else {
            result += text[i];
        }
    }
    return result;
}

const std::vector<std::string> kSampleReport{
    "Letter count rule 1, letter set 1, failed at word 2 (Jude Law)",
    "Letter count rule 1, letter set 2, failed at word 2 (Jude Law)",
    "True/False rule 2, letter set 1, failed at word 4 (Lady Gaga)",
    "Rule 2 with letter set 2, passes all left column phrases, now check possible solution words",
    "Solution!!\rRule 2 with letter set 2, word Demi Lovato passes tests)",
};

std::string ReportInBox(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\r\n") + AsBoxText(line);
    return text;
}

class Form1Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<TForm1>(96);
        form->SetNotice([this](const std::string& text) { notices.push_back(text); });
        ShowWindow(form->Handle(), SW_SHOW);
        SetForegroundWindow(form->Handle());
        Pump(form->Handle());
    }

    HWND Window() const { return form->Handle(); }
    void Press(UINT key, bool shift = false) { PressKey(Window(), key, shift); }

    // A click on rule `index`: on its check box, or on its text.
    void ClickRule(int index, bool onCheckBox) { testing::ClickRule(Window(), form->RulesBox, index, onCheckBox); }

    void SetBox(HWND box, const wchar_t* text) { SetWindowTextW(box, text); }

    Watchdog watchdog;
    static inline TWin32Application application;
    std::unique_ptr<TForm1> form;
    std::vector<std::string> notices;
};

TEST_F(Form1Test, OpensWithTheDeclaredContents)
{
    EXPECT_EQ(WindowText(Window()), "Vowlix");
    for (const ControlSpec& row : Form1Controls()) {
        if (row.kind == ControlKind::CheckListBox || row.kind == ControlKind::Panel) continue;
        EXPECT_EQ(WindowText(form->Control(row.name)), AsBoxText(row.text)) << row.name;
    }
    ASSERT_EQ(SendMessageW(form->RulesBox, LB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(RuleFlags(form->RulesBox), (std::vector<bool>{false, false}));
    wchar_t item[128] = {};
    SendMessageW(form->RulesBox, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(item));
    EXPECT_EQ(std::wstring(item), L"1:  Vowel counts per word (total and by letter)");
    EXPECT_EQ(SendMessageW(form->RulesBox, LB_GETITEMHEIGHT, 0, 0), 16);

    RECT client{};
    GetClientRect(Window(), &client);
    EXPECT_EQ(client.right, 1123);
    EXPECT_EQ(client.bottom, 689);
    // Centred on the screen, inside its work area.
    RECT outer{};
    GetWindowRect(Window(), &outer);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const LONG width = outer.right - outer.left;
    const LONG height = outer.bottom - outer.top;
    EXPECT_EQ(outer.left,
              std::max(work.left, std::min((GetSystemMetrics(SM_CXSCREEN) - width) / 2, work.right - width)));
    EXPECT_EQ(outer.top,
              std::max(work.top, std::min((GetSystemMetrics(SM_CYSCREEN) - height) / 2, work.bottom - height)));
    // Return never presses the button from elsewhere.
    EXPECT_FALSE(GetWindowLongW(form->SearchBtn, GWL_STYLE) & BS_DEFPUSHBUTTON);
    EXPECT_EQ(GetFocus(), form->Memo1);
}

TEST_F(Form1Test, SearchOnTheSampleShowsOneRealBoxAfterItsLine)
{
    form->SetNotice([this](const std::string& text) {
        notices.push_back(text);
        ShowMessageBox(Window(), text);
    });
    ClickRule(0, true);
    ClickRule(1, true);
    ASSERT_EQ(RuleFlags(form->RulesBox), (std::vector<bool>{true, true}));

    BoxCloser closer(GetCurrentThreadId(), form->ResultsMemo);
    SendMessageW(form->SearchBtn, BM_CLICK, 0, 0);
    const std::vector<SeenBox> boxes = closer.Stop();

    EXPECT_EQ(WindowText(form->ResultsMemo), ReportInBox(kSampleReport));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, kSampleReport.back());
    EXPECT_EQ(boxes[0].caption, application.Title());
    // The solution's line was already in the results box.
    EXPECT_EQ(boxes[0].ownerText, ReportInBox(kSampleReport));
    const RECT& box = boxes[0].bounds;
    EXPECT_EQ(box.left, std::max(0L, (GetSystemMetrics(SM_CXSCREEN) - (box.right - box.left)) / 2));
    EXPECT_EQ(box.top, std::max(0L, (GetSystemMetrics(SM_CYSCREEN) - (box.bottom - box.top)) / 2));
    EXPECT_EQ(notices, std::vector<std::string>{kSampleReport.back()});
}

// Notices of ten megabytes, in one word, in words, in lines: each box opens
// at once, inside the work area with its OK button, showing the text's
// beginning and a mark that it goes on.
TEST_F(Form1Test, ANoticeOfTenMegabytesShowsItsBeginningInABoxThatFits)
{
    const auto repeated = [](std::string_view piece) {
        std::string text;
        while (text.size() < 10'000'000) text += piece;
        return text;
    };
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const auto inWorkArea = [&](const RECT& bounds) {
        RECT inside{};
        return IntersectRect(&inside, &bounds, &work) && EqualRect(&inside, &bounds);
    };
    for (const std::string_view piece : {"de", "de ", "Demi Lovato\r"}) {
        const std::string text = "Solution!!\rRule 2 with letter set 2, word " + repeated(piece) + " passes tests)";
        BoxCloser closer(GetCurrentThreadId());
        EXPECT_TRUE(ShowMessageBox(Window(), text));
        const std::vector<SeenBox> boxes = closer.Stop();
        ASSERT_EQ(boxes.size(), 1u) << piece;
        EXPECT_EQ(boxes[0].text, NoticeText(text)) << piece;
        EXPECT_EQ(boxes[0].text.substr(boxes[0].text.size() - kNoticeGoesOn.size()), kNoticeGoesOn) << piece;
        EXPECT_TRUE(inWorkArea(boxes[0].bounds)) << piece;
        EXPECT_TRUE(inWorkArea(boxes[0].okBounds)) << piece;
    }
}

// The box's owner closed while it is open: the box goes with it and says
// so, and a box asked for afterwards does not open.
TEST_F(Form1Test, ANoticeWhoseOwnerIsClosedEndsFalseAndNoneOpensAfter)
{
    const HWND owner = Window();
    const DWORD guiThread = GetCurrentThreadId();
    std::thread closer([&] {
        for (int tries = 0; tries < 1000 && !testing::FindBox(guiThread); ++tries) Sleep(5);
        PostMessageW(owner, WM_CLOSE, 0, 0);
    });
    const bool closedByUser = ShowMessageBox(owner, "Solution!!");
    closer.join();
    EXPECT_FALSE(closedByUser);
    EXPECT_FALSE(IsWindow(owner));
    BoxCloser watcher(guiThread);
    EXPECT_FALSE(ShowMessageBox(owner, "Solution!!"));
    EXPECT_TRUE(watcher.Stop().empty());
}

// The moment its notice is asked for, the solution's line is in the results
// box and painted on the screen: its pixel rows hold text, those below it
// none.
TEST_F(Form1Test, TheSolutionsLineIsOnScreenBeforeItsNoticeOpens)
{
    testing::Pixels onScreen;
    std::string inBox;
    form->SetNotice([&](const std::string& text) {
        onScreen = testing::CaptureClient(form->ResultsMemo);
        inBox = WindowText(form->ResultsMemo);
        ShowMessageBox(Window(), text);
    });
    SetBox(form->ResultsMemo, L"");
    UpdateWindow(form->ResultsMemo);
    ClickRule(1, true);
    BoxCloser closer(GetCurrentThreadId());
    SendMessageW(form->SearchBtn, BM_CLICK, 0, 0);
    ASSERT_EQ(closer.Stop().size(), 1u);

    EXPECT_EQ(inBox, ReportInBox({kSampleReport[2], kSampleReport[3], kSampleReport[4]}));
    // The solution's second line, "Rule 2 with ... passes tests)", is the box's last.
    const auto lastLine = static_cast<int>(SendMessageW(form->ResultsMemo, EM_GETLINECOUNT, 0, 0)) - 1;
    const auto firstChar = SendMessageW(form->ResultsMemo, EM_LINEINDEX, lastLine, 0);
    const int top = HIWORD(SendMessageW(form->ResultsMemo, EM_POSFROMCHAR, firstChar, 0));
    const HDC dc = GetDC(form->ResultsMemo);
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(form->ResultsMemo, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(form->ResultsMemo, dc);
    const auto inkIn = [&](int from, int to) {
        int ink = 0;
        for (int y = std::max(from, 0); y < std::min(to, onScreen.height); ++y) {
            for (int x = 0; x < onScreen.width; ++x) {
                const COLORREF c = onScreen.At(x, y);
                if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 128) ++ink;
            }
        }
        return ink;
    };
    ASSERT_GT(onScreen.height, top + 2 * metrics.tmHeight);
    EXPECT_GT(inkIn(top, top + metrics.tmHeight), 100);
    EXPECT_EQ(inkIn(top + metrics.tmHeight + 1, onScreen.height - 2), 0);
}

TEST_F(Form1Test, SearchWithNoRuleTickedEmptiesTheResults)
{
    SendMessageW(form->SearchBtn, BM_CLICK, 0, 0);
    EXPECT_EQ(WindowText(form->ResultsMemo), "");
    EXPECT_TRUE(notices.empty());
}

TEST_F(Form1Test, ListsAreTheBoxLines)
{
    // A final line break adds no entry; an inner empty line is one: the
    // empty letter set 2, which fails the alternation at once.
    SetBox(form->LettersMemo, L"aeiouy\r\n\r\n");
    SetBox(form->TestList1, L"Pele\r\n");
    SetBox(form->TestList2, L"");
    ClickRule(1, true);
    SendMessageW(form->SearchBtn, BM_CLICK, 0, 0);
    EXPECT_EQ(
        WindowText(form->ResultsMemo),
        ReportInBox({"Rule 2 with letter set 1, passes all left column phrases, now check possible solution words",
                     "No solution found\rRule 2 with letter set 1, failed all right column phrases.",
                     "True/False rule 2, letter set 2, failed at word 1 (Pele)"}));
    EXPECT_TRUE(notices.empty());
}

TEST_F(Form1Test, LongLinesWrapButAreReadWhole)
{
    // Read in its wrapped pieces, the phrase would be several phrases with
    // different totals, and the count rule would fail on the left.
    std::wstring phrase;
    for (int i = 0; i < 100; ++i) phrase += L"ba ";
    SetBox(form->TestList1, phrase.c_str());
    SetBox(form->TestList2, L"");
    ClickRule(0, true);
    SendMessageW(form->SearchBtn, BM_CLICK, 0, 0);
    EXPECT_GT(SendMessageW(form->TestList1, EM_GETLINECOUNT, 0, 0), 1);
    EXPECT_EQ(
        WindowText(form->ResultsMemo),
        ReportInBox({"Rule 1 with letter set 1, passes all left column phrases, now check possible solution words",
                     "No solution found\rRule 1 with letter set 1, failed all right column phrases.",
                     "Rule 1 with letter set 2, passes all left column phrases, now check possible solution words",
                     "No solution found\rRule 1 with letter set 2, failed all right column phrases."}));
}

TEST_F(Form1Test, TicksFollowTheCheckBoxAndSpaceOnly)
{
    ClickRule(1, false);
    EXPECT_EQ(SendMessageW(form->RulesBox, LB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(RuleFlags(form->RulesBox), (std::vector<bool>{false, false}));
    ClickRule(0, true);
    EXPECT_EQ(SendMessageW(form->RulesBox, LB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(RuleFlags(form->RulesBox), (std::vector<bool>{true, false}));
    ClickRule(0, true);
    EXPECT_EQ(RuleFlags(form->RulesBox), (std::vector<bool>{false, false}));

    ASSERT_EQ(GetFocus(), form->RulesBox);
    Press(VK_SPACE);
    EXPECT_EQ(RuleFlags(form->RulesBox), (std::vector<bool>{true, false}));
    // Typed letters do not search the items: "2" would select the second.
    Press('2');
    EXPECT_EQ(SendMessageW(form->RulesBox, LB_GETCURSEL, 0, 0), 0);
    Press(VK_DOWN);
    Press(VK_SPACE);
    EXPECT_EQ(RuleFlags(form->RulesBox), (std::vector<bool>{true, true}));
}

TEST_F(Form1Test, TabWalksTheDeclaredOrderBothWays)
{
    const std::vector<HWND> chain{form->Memo1,     form->SearchBtn, form->ResultsMemo, form->Memo4,
                                  form->TestList1, form->TestList2, form->RulesBox,    form->LettersMemo};
    ASSERT_EQ(GetFocus(), chain[0]);
    for (std::size_t step = 1; step <= chain.size(); ++step) {
        Press(VK_TAB);
        EXPECT_EQ(GetFocus(), chain[step % chain.size()]) << "after Tab " << step;
    }
    for (std::size_t step = 1; step <= chain.size(); ++step) {
        Press(VK_TAB, true);
        EXPECT_EQ(GetFocus(), chain[(chain.size() - step) % chain.size()]) << "after Shift+Tab " << step;
    }
    // Tab moved the focus and typed nothing, and left no box selected whole.
    EXPECT_EQ(WindowText(form->Memo1), AsBoxText(FindControl("Memo1")->text));
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(form->ResultsMemo, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, end);
}

TEST_F(Form1Test, ReturnBreaksLinesInBoxesAndPressesOnlyTheFocusedButton)
{
    ClickRule(1, true);
    SetFocus(form->LettersMemo);
    SendMessageW(form->LettersMemo, EM_SETSEL, 0, 0);
    Press(VK_RETURN);
    EXPECT_EQ(WindowText(form->LettersMemo), "\r\naeiou\r\naeiouy");
    EXPECT_EQ(WindowText(form->ResultsMemo), AsBoxText(FindControl("ResultsMemo")->text));

    SetFocus(form->SearchBtn);
    Press(VK_RETURN);
    const std::string afterReturn = WindowText(form->ResultsMemo);
    EXPECT_NE(afterReturn.find("letter set 3"), std::string::npos) << afterReturn;
    SetBox(form->ResultsMemo, L"");
    Press(VK_SPACE);
    EXPECT_EQ(WindowText(form->ResultsMemo), afterReturn);
    EXPECT_EQ(notices.size(), 2u);
}

// Return held on Search: the first press searches, its repeats do not.
TEST_F(Form1Test, AHeldReturnOnSearchStartsOneSearch)
{
    ClickRule(1, true);
    SetFocus(form->SearchBtn);
    const UINT scan = MapVirtualKeyW(VK_RETURN, MAPVK_VK_TO_VSC);
    const LPARAM down = 1 | (scan << 16);
    PostMessageW(form->SearchBtn, WM_KEYDOWN, VK_RETURN, down);
    for (int repeat = 0; repeat < 3; ++repeat) PostMessageW(form->SearchBtn, WM_KEYDOWN, VK_RETURN, down | (1L << 30));
    PostMessageW(form->SearchBtn, WM_KEYUP, VK_RETURN, down | (1L << 30) | (1UL << 31));
    Pump(Window());
    EXPECT_EQ(notices, std::vector<std::string>{kSampleReport.back()});
}

// Keys pressed while a notice was open, and not taken by it, are dropped
// when the search ends: a fresh Return waiting for Search starts nothing.
TEST_F(Form1Test, KeysQueuedDuringASearchAreDroppedWhenItEnds)
{
    form->SetNotice([this](const std::string& text) {
        if (notices.empty()) {
            const UINT scan = MapVirtualKeyW(VK_RETURN, MAPVK_VK_TO_VSC);
            PostMessageW(form->SearchBtn, WM_KEYDOWN, VK_RETURN, 1 | (scan << 16));
            PostMessageW(form->SearchBtn, WM_KEYUP, VK_RETURN, 1 | (scan << 16) | (1L << 30) | (1UL << 31));
        }
        notices.push_back(text);
    });
    ClickRule(1, true);
    SetFocus(form->SearchBtn);
    Press(VK_RETURN);
    Pump(Window());
    EXPECT_EQ(notices, std::vector<std::string>{kSampleReport.back()});
    // The keyboard still works afterwards.
    Press(VK_RETURN);
    EXPECT_EQ(notices.size(), 2u);
}

// A click that reaches Search while its notice is open (the box's own loop
// runs the window's messages, as Pump does here) starts no second search
// inside the first.
TEST_F(Form1Test, SearchIsNotEnteredAgainWhileItsNoticeIsOpen)
{
    form->SetNotice([this](const std::string& text) {
        if (notices.empty()) PostMessageW(form->SearchBtn, BM_CLICK, 0, 0);
        notices.push_back(text);
        Pump(Window());
    });
    ClickRule(1, true);
    SendMessageW(form->SearchBtn, BM_CLICK, 0, 0);
    Pump(Window());
    EXPECT_EQ(notices, std::vector<std::string>{kSampleReport.back()});
    SendMessageW(form->SearchBtn, BM_CLICK, 0, 0);
    EXPECT_EQ(notices.size(), 2u);
}

// The accessible object of a control, as a screen reader gets it.
struct Accessible {
    explicit Accessible(HWND control)
    {
        EXPECT_EQ(AccessibleObjectFromWindow(control, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&object)),
                  S_OK);
    }
    ~Accessible()
    {
        if (object) object->Release();
    }
    Accessible(const Accessible&) = delete;
    Accessible& operator=(const Accessible&) = delete;

    static VARIANT Child(LONG id)
    {
        VARIANT child{};
        child.vt = VT_I4;
        child.lVal = id;
        return child;
    }
    static std::string Take(BSTR text)
    {
        std::string result = Utf8(text ? text : L"");
        SysFreeString(text);
        return result;
    }
    std::string Name(LONG id = CHILDID_SELF) const
    {
        BSTR name = nullptr;
        return object && object->get_accName(Child(id), &name) == S_OK ? Take(name) : "(no name)";
    }
    LONG Number(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*), LONG id) const
    {
        VARIANT value{};
        if (!object || (object->*get)(Child(id), &value) != S_OK || value.vt != VT_I4) return -1;
        return value.lVal;
    }
    LONG Role(LONG id = CHILDID_SELF) const { return Number(&IAccessible::get_accRole, id); }
    LONG State(LONG id = CHILDID_SELF) const { return Number(&IAccessible::get_accState, id); }
    std::string DefaultAction(LONG id) const
    {
        BSTR action = nullptr;
        return object && object->get_accDefaultAction(Child(id), &action) == S_OK ? Take(action) : "(none)";
    }

    IAccessible* object = nullptr;
};

// Every box is named as a screen reader should say it: by the caption
// beside it, or else by what it is for.
TEST_F(Form1Test, EveryBoxIsNamedByItsCaptionOrItsPurpose)
{
    const std::pair<HWND, std::string> named[] = {
        {form->Memo1, "Puzzle statement"},
        {form->ResultsMemo, "Results"},
        {form->Memo4, "Instructions"},
        {form->TestList1, "Left column phrases"},
        {form->TestList2, "Right column phrases"},
        {form->RulesBox, std::string(FindControl("Label2")->text)},
        {form->LettersMemo, std::string(FindControl("Label3")->text)},
    };
    for (const auto& [box, name] : named) EXPECT_EQ(Accessible(box).Name(), name) << WindowText(box);
    // The text box is still the system's own object underneath.
    BSTR value = nullptr;
    ASSERT_EQ(Accessible(form->LettersMemo).object->get_accValue(Accessible::Child(CHILDID_SELF), &value), S_OK);
    EXPECT_EQ(Accessible::Take(value), MemoText(form->LettersMemo));
}

// The rules are a list of check boxes, each named by its rule and checked
// when it is ticked; its default action ticks or unticks it.
TEST_F(Form1Test, TheRulesAreCheckBoxesThatTellTheirTicks)
{
    const Accessible rules(form->RulesBox);
    ASSERT_NE(rules.object, nullptr);
    EXPECT_EQ(rules.Role(), ROLE_SYSTEM_LIST);
    LONG count = 0;
    ASSERT_EQ(rules.object->get_accChildCount(&count), S_OK);
    ASSERT_EQ(count, 2);
    for (LONG id = 1; id <= 2; ++id) {
        EXPECT_EQ(rules.Role(id), ROLE_SYSTEM_CHECKBUTTON) << id;
        EXPECT_EQ(rules.Name(id), RulesBoxItems()[static_cast<std::size_t>(id - 1)]) << id;
        EXPECT_EQ(rules.State(id) & STATE_SYSTEM_CHECKED, 0) << id;
        EXPECT_EQ(rules.DefaultAction(id), "Check") << id;
    }
    ClickRule(0, true);
    EXPECT_EQ(rules.State(1),
              STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED |
                  STATE_SYSTEM_CHECKED);
    EXPECT_EQ(rules.State(2), STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE);
    EXPECT_EQ(rules.DefaultAction(1), "Uncheck");
    VARIANT focus{};
    ASSERT_EQ(rules.object->get_accFocus(&focus), S_OK);
    EXPECT_EQ(focus.vt, VT_I4);
    EXPECT_EQ(focus.lVal, 1);

    EXPECT_EQ(rules.object->accDoDefaultAction(Accessible::Child(2)), S_OK);
    EXPECT_EQ(RuleFlags(form->RulesBox), (std::vector<bool>{true, true}));
    EXPECT_NE(rules.State(2) & STATE_SYSTEM_CHECKED, 0);
    EXPECT_EQ(rules.Role(3), -1);
}

std::vector<HWND>* alerts = nullptr;

void CALLBACK RecordAlert(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    if (alerts && object == OBJID_CLIENT && child == CHILDID_SELF) alerts->push_back(window);
}

// A search that opens no notice tells a screen reader its end as an alert,
// the focus staying where it was; one that opens a notice tells none. What
// a reader then says cannot be heard under Wine: the event and the object
// it names can be seen.
TEST_F(Form1Test, ASearchWithoutNoticeEndsWithAnAlert)
{
    std::vector<HWND> seen;
    alerts = &seen;
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_SYSTEM_ALERT, EVENT_SYSTEM_ALERT, nullptr, RecordAlert,
                                               GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    SetBox(form->TestList2, L"Bob Dylan\r\nKate Moss");
    ClickRule(0, true);
    ClickRule(1, true);
    SetFocus(form->SearchBtn);
    Press(VK_SPACE);
    Pump(Window());
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(GetFocus(), form->SearchBtn);
    EXPECT_TRUE(notices.empty());
    {
        Accessible alert(seen[0]);
        EXPECT_EQ(alert.Role(), ROLE_SYSTEM_ALERT);
        EXPECT_EQ(alert.Name(), "No solution; 5 lines in the results");
    }

    SetBox(form->TestList2, L"Demi Lovato");
    Press(VK_SPACE);
    Pump(Window());
    UnhookWinEvent(hook);
    alerts = nullptr;
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(notices.size(), 1u);
}

std::vector<std::pair<HWND, LONG>>* stateChanges = nullptr;

void CALLBACK RecordStateChange(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    if (stateChanges && object == OBJID_CLIENT) stateChanges->emplace_back(window, child);
}

// A tick changed by the mouse or by Space is told as a state change of its
// row; a click that only selects a row changes no tick and tells none.
TEST_F(Form1Test, ATickChangeIsToldAsAStateChangeOfItsRow)
{
    std::vector<std::pair<HWND, LONG>> seen;
    stateChanges = &seen;
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_STATECHANGE, EVENT_OBJECT_STATECHANGE, nullptr,
                                               RecordStateChange, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    ClickRule(1, false);
    ClickRule(1, true);
    Press(VK_SPACE);
    Press(VK_UP);
    Press(VK_SPACE);
    Pump(Window());
    UnhookWinEvent(hook);
    stateChanges = nullptr;
    std::erase_if(seen, [&](const auto& change) { return change.first != form->RulesBox; });
    EXPECT_EQ(seen,
              (std::vector<std::pair<HWND, LONG>>{{form->RulesBox, 2}, {form->RulesBox, 2}, {form->RulesBox, 1}}));
    EXPECT_EQ(RuleFlags(form->RulesBox), (std::vector<bool>{true, false}));
}

TEST_F(Form1Test, EscapeInABoxLeavesTheWindowWhole)
{
    SetFocus(form->Memo4);
    Press(VK_ESCAPE);
    EXPECT_TRUE(IsWindow(form->Panel1));
    EXPECT_TRUE(IsWindowVisible(form->Memo4));
}

TEST_F(Form1Test, ResizingMovesOnlyMemo1sFarEdges)
{
    std::vector<RECT> before;
    for (const ControlSpec& row : Form1Controls()) before.push_back(BoundsInParent(form->Control(row.name)));
    for (const int d : {57, -40}) {
        RECT outer{};
        GetWindowRect(Window(), &outer);
        SetWindowPos(Window(), nullptr, 0, 0, outer.right - outer.left + d, outer.bottom - outer.top + d,
                     SWP_NOMOVE | SWP_NOZORDER);
        RECT client{};
        GetClientRect(Window(), &client);
        const auto controls = Form1Controls();
        for (std::size_t row = 0; row < controls.size(); ++row) {
            const std::string_view name = controls[row].name;
            const RECT now = BoundsInParent(form->Control(name));
            const RECT& was = before[row];
            if (name == "Memo1") {
                EXPECT_EQ(now.left, 52);
                EXPECT_EQ(now.top, 21);
                EXPECT_EQ(now.right, client.right - 610);
                EXPECT_EQ(now.bottom, client.bottom - 22 - 514);
            } else if (name == "StaticText1") {
                EXPECT_EQ(now.left, 0);
                EXPECT_EQ(now.right, client.right);
                EXPECT_EQ(now.bottom, client.bottom);
                EXPECT_EQ(now.bottom - now.top, 22);
            } else if (name == "Panel1") {
                EXPECT_EQ(now.right, client.right);
                EXPECT_EQ(now.bottom, client.bottom - 22);
            } else {
                EXPECT_TRUE(EqualRect(&now, &was)) << name;
            }
        }
        SetWindowPos(Window(), nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                     SWP_NOMOVE | SWP_NOZORDER);
    }
}

// What a density puts on the screen: the client area, the button's bounds,
// the rules' item height and a box's font.
struct Scaling {
    Size client;
    RECT button;
    LRESULT itemHeight;
    LONG fontHeight;
    RECT label;  // Label2, sized to its text
    friend bool operator==(const Scaling& a, const Scaling& b)
    {
        return a.client == b.client && EqualRect(&a.button, &b.button) && a.itemHeight == b.itemHeight &&
            a.fontHeight == b.fontHeight && EqualRect(&a.label, &b.label);
    }
};

Scaling ScalingOf(const TForm1& form)
{
    RECT client{};
    GetClientRect(form.Handle(), &client);
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(form.Memo4, WM_GETFONT, 0, 0)), sizeof(font), &font);
    return {{client.right, client.bottom},
            BoundsInParent(form.SearchBtn),
            SendMessageW(form.RulesBox, LB_GETITEMHEIGHT, 0, 0),
            font.lfHeight,
            BoundsInParent(form.Label2)};
}

// The bounds of the layout's 96-dpi rectangle at `dpi`.
RECT At(int dpi, int left, int top, int width, int height)
{
    const int x = MulDiv(left, dpi, 96);
    const int y = MulDiv(top, dpi, 96);
    return {x, y, x + MulDiv(width, dpi, 96), y + MulDiv(height, dpi, 96)};
}

RECT WorkArea()
{
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

bool SameRect(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }

// Equal up to the pixel that rounding the docked panel's and the anchors'
// lengths apart may take.
bool NearRect(const RECT& a, const RECT& b)
{
    return std::abs(a.left - b.left) <= 1 && std::abs(a.top - b.top) <= 1 && std::abs(a.right - b.right) <= 1 &&
        std::abs(a.bottom - b.bottom) <= 1;
}

bool Inside(const RECT& inner, const RECT& outer)
{
    RECT both{};
    return IntersectRect(&both, &inner, &outer) && EqualRect(&both, &inner);
}

TEST(Form1Density, AtADensityThatFitsTheLayoutAndFontsScaleAsAsked)
{
    Watchdog watchdog;
    TForm1 form(100);
    const Scaling seen = ScalingOf(form);
    EXPECT_EQ(seen.client, (Size{MulDiv(1123, 100, 96), MulDiv(689, 100, 96)}));
    EXPECT_TRUE(SameRect(seen.button, At(100, 576, 288, 75, 25)));
    EXPECT_EQ(seen.itemHeight, MulDiv(16, 100, 96));
    EXPECT_EQ(seen.fontHeight, -MulDiv(16, 100, 96));
}

// Twice the size does not fit the work area: the layout is drawn at the
// highest density at which it does, whole and inside it, not cut off with
// Memo1 squeezed to a line.
TEST(Form1Density, AWindowTooLargeForTheWorkAreaIsScaledDownToFitIt)
{
    Watchdog watchdog;
    TForm1 form(192);
    RECT outer{};
    GetWindowRect(form.Handle(), &outer);
    const RECT work = WorkArea();
    ASSERT_GT(2 * 1123, work.right - work.left);
    EXPECT_TRUE(Inside(outer, work));
    const Scaling seen = ScalingOf(form);
    int dpi = 96;
    while (MulDiv(1123, dpi + 1, 96) <= seen.client.width) ++dpi;
    EXPECT_GT(dpi, 96);
    EXPECT_LT(dpi, 192);
    EXPECT_EQ(seen.client, (Size{MulDiv(1123, dpi, 96), MulDiv(689, dpi, 96)}));
    EXPECT_TRUE(SameRect(seen.button, At(dpi, 576, 288, 75, 25)));
    EXPECT_TRUE(NearRect(BoundsInParent(form.Memo1), At(dpi, 52, 21, 461, 132)));
    EXPECT_EQ(seen.fontHeight, -MulDiv(16, dpi, 96));
    // One density higher would not have fitted.
    const LONG frameWidth = (outer.right - outer.left) - seen.client.width;
    const LONG frameHeight = (outer.bottom - outer.top) - seen.client.height;
    EXPECT_TRUE(MulDiv(1123, dpi + 1, 96) + frameWidth > work.right - work.left ||
                MulDiv(689, dpi + 1, 96) + frameHeight > work.bottom - work.top);
}

// Moved to a monitor of another density, the window takes the rectangle
// the system suggests, its layout and fonts at that density; moved back, it
// is as it was.
TEST(Form1Density, ANewMonitorDensityRescalesIntoTheSuggestedRectangle)
{
    Watchdog watchdog;
    TForm1 form(96);
    const Scaling before = ScalingOf(form);
    RECT was{};
    GetWindowRect(form.Handle(), &was);
    const LONG frameWidth = (was.right - was.left) - before.client.width;
    const LONG frameHeight = (was.bottom - was.top) - before.client.height;
    const Size client{MulDiv(1123, 104, 96), MulDiv(689, 104, 96)};
    RECT suggested{10, 5, 10 + client.width + frameWidth, 5 + client.height + frameHeight};
    ASSERT_TRUE(Inside(suggested, WorkArea()));
    SendMessageW(form.Handle(), WM_DPICHANGED, MAKEWPARAM(104, 104), reinterpret_cast<LPARAM>(&suggested));

    RECT now{};
    GetWindowRect(form.Handle(), &now);
    EXPECT_TRUE(EqualRect(&now, &suggested));
    const Scaling seen = ScalingOf(form);
    EXPECT_EQ(seen.client, client);
    EXPECT_TRUE(SameRect(seen.button, At(104, 576, 288, 75, 25)));
    EXPECT_TRUE(NearRect(BoundsInParent(form.Memo1), At(104, 52, 21, 461, 132)));
    EXPECT_EQ(seen.itemHeight, MulDiv(16, 104, 96));
    EXPECT_EQ(seen.fontHeight, -MulDiv(16, 104, 96));
    EXPECT_GT(seen.label.right - seen.label.left, before.label.right - before.label.left);

    SendMessageW(form.Handle(), WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&was));
    EXPECT_EQ(ScalingOf(form), before);
}

TEST_F(Form1Test, AnExceptionInAHandlerIsShownAndTheWindowGoesOn)
{
    form->SetNotice([](const std::string&) { throw std::runtime_error("the notice failed"); });
    ClickRule(1, true);
    {
        BoxCloser closer(GetCurrentThreadId());
        SendMessageW(form->SearchBtn, BM_CLICK, 0, 0);
        const std::vector<SeenBox> boxes = closer.Stop();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "the notice failed");
        EXPECT_EQ(boxes[0].caption, application.Title());
    }
    form->SetNotice([this](const std::string& text) { notices.push_back(text); });
    SendMessageW(form->SearchBtn, BM_CLICK, 0, 0);
    EXPECT_EQ(notices, std::vector<std::string>{kSampleReport.back()});
}

// Under Wine the shell hands a web address to winebrowser, which runs
// xdg-open: the test's stand-in on PATH writes it to the file the
// environment names.
TEST_F(Form1Test, AClickOnTheLinkHandsTheAddressToTheShell)
{
    const char* record = std::getenv("VOWLIX_TEST_LINK_RECORD");
    ASSERT_NE(record, nullptr) << "run through ctest, which sets the stand-in up";
    DeleteFileA(record);
    RECT link{};
    GetClientRect(form->StaticText1, &link);
    Click(Window(), form->StaticText1, link.right / 2, link.bottom / 2);
    std::string opened;
    for (int tries = 0; tries < 200 && opened.empty(); ++tries) {
        std::ifstream file(record);
        std::getline(file, opened);
        if (opened.empty()) Sleep(50);
    }
    EXPECT_EQ(opened, kLinkAddress);
    EXPECT_EQ(WindowText(form->ResultsMemo), AsBoxText(FindControl("ResultsMemo")->text));
}

}  // namespace
}  // namespace vowlix::win32
