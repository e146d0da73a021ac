// Finding the shared property on the real Win32 TForm1 under Wine: the
// context menus of the three boxes (the command above the edit items, which
// still work), Ctrl+Shift+F from any control, the report equal to
// vowlix-search.exe --discover's for the same boxes and base word list, the
// alerts screen readers speak, and the work off the window's thread:
// stopped by Escape or the menu item, a second start ignored, a Search click
// and the window's close during it.
#include <gtest/gtest.h>

#include <windows.h>

#include <oleacc.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "dict/base_list.h"
#include "platform/win32/utf16.h"
#include "platform/win32/win32_application.h"
#include "puzzle/box_lines.h"
#include "tests/win32/gui_driver.h"
#include "ui/discovery_texts.h"
#include "ui/win32/discovery_menu.h"
#include "ui/win32/form1.h"
#include "ui/win32/memo.h"

namespace vowlix::win32 {
namespace {

using testing::Pump;
using testing::Watchdog;
using testing::WindowText;

// Drops carriage returns, so box text and program output with "\r\n" line ends can be compared
// with "\n" literals: "a\r\nb" becomes "a\nb".
std::string WithoutCr(std::string text)
{
    std::string out;
    for (const char c : text)
        if (c != '\r') out += c;
    return out;
}

// Runs the queued messages as the program's loop does, its accelerators
// first.
void PumpWithKeys(TForm1& form)
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // Accelerators go first: a key taken as a shortcut must not also reach the dialog handling
        // or the focused control. For the same reason a message either call handles is not
        // dispatched again.
        if (TranslateAcceleratorW(form.Handle(), form.Accelerators(), &msg)) continue;
        if (IsDialogMessageW(form.Handle(), &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// A key pressed in the focused control with Ctrl and Shift held or not.
void PressKey(TForm1& form, UINT key, bool ctrlShift)
{
    // Posted key messages do not change the thread's key state, and accelerator matching reads
    // Ctrl and Shift from that state. So the table is set by hand; 0x80, the high bit, means the
    // key is down.
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_CONTROL] = keys[VK_LCONTROL] = keys[VK_SHIFT] = keys[VK_LSHIFT] = ctrlShift ? 0x80 : 0;
    SetKeyboardState(keys);
    const HWND target = GetFocus();
    const UINT scan = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
    PostMessageW(target, WM_KEYDOWN, key, 1 | (scan << 16));
    // Bits 0 to 15 of lParam hold the repeat count, bits 16 to 23 the scan code. For a release,
    // bit 30 says the key was down before and bit 31 that it is going up.
    PostMessageW(target, WM_KEYUP, key, 1 | (scan << 16) | (1u << 30) | (1u << 31));
    // The messages have to run while the modifiers still read as held; clearing the state first
    // would turn Ctrl+Shift+F into a plain F.
    PumpWithKeys(form);
    keys[VK_CONTROL] = keys[VK_LCONTROL] = keys[VK_SHIFT] = keys[VK_LSHIFT] = 0;
    SetKeyboardState(keys);
}

// Keeps the window's messages running until the work ends or 60 seconds pass. It returns the same
// way in both cases, so callers learn of a timeout from their own checks of the results.
void WaitUntilDone(TForm1& form)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (form.Discovery().Running() && std::chrono::steady_clock::now() < until) {
        // Wakes at a new message or after 50 ms, whichever comes first, so Running() is asked
        // again even when the queue stays empty.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        PumpWithKeys(form);
    }
}

// Reads the items by position, since separators have no command to look them up by, and writes
// each separator as "-". Texts are cut to the 128-character buffer.
std::vector<std::string> MenuTexts(HMENU menu)
{
    std::vector<std::string> texts;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[128] = {};
        MENUITEMINFOW item{};
        item.cbSize = sizeof(item);
        item.fMask = MIIM_FTYPE | MIIM_STRING;
        item.dwTypeData = text;
        item.cch = 128;
        GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &item);
        texts.push_back((item.fType & MFT_SEPARATOR) ? "-" : Utf8(text));
    }
    return texts;
}

const std::vector<std::string> kEditItems{"&Undo", "-", "Cu&t", "&Copy", "&Paste", "&Delete", "-", "Select &All"};

// Opens the box's context menu from the keyboard, as the menu key does, and
// from another thread reads the open menu's items and presses `keys` in it.
std::vector<std::string> UseContextMenu(TForm1& form, HWND box, std::vector<UINT> keys)
{
    // Written by the helper thread and read only after join(), so it needs no lock. It stays empty
    // when no menu appears.
    std::vector<std::string> seen;
    std::thread user([&] {
        HWND menu = nullptr;
        // Waits up to about 5 seconds (1000 tries of 5 ms) for a visible window of the system's
        // popup menu class; a hidden one is passed over.
        for (int i = 0; i < 1000 && !menu; ++i) {
            menu = FindWindowW(L"#32768", nullptr);
            if (menu && !IsWindowVisible(menu)) menu = nullptr;
            if (!menu) Sleep(5);
        }
        if (!menu) return;
        // Sent rather than posted, so the items are read before the first key goes out: a key such
        // as Escape closes the menu.
        seen = MenuTexts(reinterpret_cast<HMENU>(SendMessageW(menu, MN_GETHMENU, 0, 0)));
        for (const UINT key : keys) {
            PostMessageW(menu, WM_KEYDOWN, key, 0);
            PostMessageW(menu, WM_KEYUP, key, 0xC0000000);
        }
    });
    SetFocus(box);
    // This call does not return until the menu closes, which is why another thread has to work the
    // menu. The position (-1, -1) is how Windows marks a context menu asked for from the keyboard.
    SendMessageW(box, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(box), MAKELPARAM(-1, -1));
    user.join();
    PumpWithKeys(form);
    return seen;
}

// What vowlix-search.exe --discover prints for the boxes as they are, on
// the base word list the window finds: the report, then its notes without
// the program's name.
std::string VowlixSearch(TForm1& form)
{
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    const std::wstring left = std::wstring(folder) + L"vowlix-discovery-left.txt";
    const std::wstring right = std::wstring(folder) + L"vowlix-discovery-right.txt";
    const auto write = [](const std::wstring& name, const std::string& text) {
        const HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD written = 0;
        WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        CloseHandle(file);
    };
    const std::string rightText = MemoText(form.TestList2);
    write(left, MemoText(form.TestList1));
    write(right, rightText);
    std::wstring command = L"\"" + Utf16(VOWLIX_SEARCH_EXE) + L"\" --discover --left \"" + left + L"\"";
    // An empty right box is passed as no --right option at all, not as an empty file.
    if (!rightText.empty()) command += L" --right \"" + right + L"\"";
    if (const std::optional<std::string> base = FindBaseList()) command += L" --base \"" + Utf16(*base) + L"\"";

    SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
    HANDLE outRead = nullptr, outWrite = nullptr, errRead = nullptr, errWrite = nullptr;
    CreatePipe(&outRead, &outWrite, &inherit, 0);
    CreatePipe(&errRead, &errWrite, &inherit, 0);
    // The child inherits handles, so the ends this test reads from are taken out of the
    // inheritance; only the write ends are meant for the child.
    SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = outWrite;
    startup.hStdError = errWrite;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr, &startup,
                        &process))
        return "vowlix-search.exe did not start";
    // These copies must be closed before reading: while any write end is open, ReadFile sees no
    // end of the pipe and readAll would wait forever.
    CloseHandle(outWrite);
    CloseHandle(errWrite);
    const auto readAll = [](HANDLE pipe) {
        std::string text;
        char buffer[4096];
        DWORD got = 0;
        while (ReadFile(pipe, buffer, sizeof(buffer), &got, nullptr) && got > 0) text.append(buffer, got);
        CloseHandle(pipe);
        return text;
    };
    std::string errors;
    // Both pipes are drained at once. Read one after the other, the child could block on a full
    // error pipe while this thread waits for its output to end.
    std::thread errorReader([&] { errors = readAll(errRead); });
    std::string printed = readAll(outRead);
    errorReader.join();
    WaitForSingleObject(process.hProcess, 60000);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    printed = WithoutCr(printed);
    const std::string notes = WithoutCr(errors);
    for (const std::string_view line : BoxLines(notes)) {
        // Cuts through the first ": " only: "name: a: b" gives "a: b". A line without one is kept
        // whole.
        const std::size_t colon = line.find(": ");
        printed.append(line.substr(colon == std::string_view::npos ? 0 : colon + 2)).append("\n");
    }
    return printed;
}

// The event callback takes no user pointer, so the list to fill is reached through this global. It
// is null except while a test records.
std::vector<HWND>* alerts = nullptr;

// With an out-of-context hook this runs on the thread that set it, while that thread pumps
// messages, so the list needs no lock. Only alerts for a window's client area itself are kept, not
// those for its child elements.
void CALLBACK RecordAlert(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    if (alerts && object == OBJID_CLIENT && child == CHILDID_SELF) alerts->push_back(window);
}

// Asks for the name as a screen reader would, through the window's accessible object. Failure
// gives "(none)" or "(no name)", which then shows up in the failed comparison.
std::string AccessibleName(HWND window)
{
    IAccessible* object = nullptr;
    if (AccessibleObjectFromWindow(window, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&object)) != S_OK)
        return "(none)";
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::string result = object->get_accName(self, &name) == S_OK && name ? Utf8(name) : "(no name)";
    SysFreeString(name);
    object->Release();
    return result;
}

// The base word list the window finds beside the program, as the Windows
// zip ships words.txt.
std::wstring BesideTheProgram(const wchar_t* name)
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    // The + 1 keeps the trailing separator, so `name` can be appended directly.
    return folder.substr(0, folder.find_last_of(L"\\/") + 1) + name;
}

// The word list is written once for the whole suite, before the first window exists, and deleted
// after the last test. Each test gets a new shown window, and its notices are collected in
// `notices` so that no message box can halt the run.
class DiscoveryWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::string words;
        for (const char* word : {"apple", "banana", "cherry", "dog", "elephant", "fig", "grape", "house", "igloo",
                                 "jungle", "kite", "lemon", "mango", "nest", "orange", "pear", "queen", "river"})
            words += std::string(word) + "\r\n";
        const HANDLE file =
            CreateFileW(BesideTheProgram(L"words.txt").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD written = 0;
        WriteFile(file, words.data(), static_cast<DWORD>(words.size()), &written, nullptr);
        CloseHandle(file);
    }
    static void TearDownTestSuite() { DeleteFileW(BesideTheProgram(L"words.txt").c_str()); }

    void SetUp() override
    {
        form = std::make_unique<TForm1>(96);
        form->SetNotice([this](const std::string& text) { notices.push_back(text); });
        ShowWindow(form->Handle(), SW_SHOW);
        SetForegroundWindow(form->Handle());
        PumpWithKeys(*form);
    }

    std::string Results() const { return WithoutCr(MemoText(form->ResultsMemo)); }

    // A right column long enough for the work to take a while.
    void LongRightColumn()
    {
        std::string text;
        for (int i = 0; i < 20000; ++i) text += "Phrase number " + std::to_string(i) + " here\n";
        SetMemoText(form->TestList2, text);
    }

    void PressFindKey() { PressKey(*form, 'F', true); }

    // Longer than the 60 seconds a single WaitUntilDone may take. Declared before `form`, it is
    // destroyed after it, so it still exists while the window is torn down.
    Watchdog watchdog{std::chrono::seconds(100)};
    static inline TWin32Application application;
    std::unique_ptr<TForm1> form;
    std::vector<std::string> notices;
};

TEST_F(DiscoveryWindowTest, EachBoxMenuHasTheCommandAboveTheEditItems)
{
    std::vector<std::string> expected{Utf8(Utf16(kFindSharedPropertyText)) + "\tCtrl+Shift+F", "-"};
    expected.insert(expected.end(), kEditItems.begin(), kEditItems.end());
    for (const HWND box : {form->ResultsMemo, form->TestList1, form->TestList2}) {
        EXPECT_EQ(UseContextMenu(*form, box, {VK_ESCAPE}), expected);
        // Select All, the last item, chosen from the keyboard, works as the
        // box's own did.
        SendMessageW(box, EM_SETSEL, 0, 0);
        // With nothing selected yet, Up wraps round to the last item and Return chooses it.
        UseContextMenu(*form, box, {VK_UP, VK_RETURN});
        // Starting values that differ from the expected ones, so a call that fills in nothing
        // fails the checks.
        DWORD start = 1, end = 0;
        SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 0u);
        EXPECT_EQ(end, static_cast<DWORD>(GetWindowTextLengthW(box)));
        EXPECT_FALSE(form->Discovery().Running());
    }
    // The others keep the system's menu.
    HMENU own = MakeBoxMenu(form->TestList1, false);
    // The loop left this box wholly selected, so Copy must be enabled. A missing item would fail
    // too: GetMenuState then returns all bits set, MF_GRAYED among them.
    EXPECT_EQ(GetMenuState(own, WM_COPY, MF_BYCOMMAND) & MF_GRAYED, 0u);  // all of it is selected
    DestroyMenu(own);
}

TEST_F(DiscoveryWindowTest, TheCommandFromTheMenuAndTheKeyWritesVowlixSearchsReport)
{
    std::vector<HWND> seen;
    alerts = &seen;
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_SYSTEM_ALERT, EVENT_SYSTEM_ALERT, nullptr, RecordAlert,
                                               GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    const std::string expected = VowlixSearch(*form);
    // Makes sure a real report came back; otherwise the text returned when the program does not
    // start would serve as the expected value below.
    ASSERT_EQ(expected.rfind("Features every left phrase holds, rarest first:", 0), 0u) << expected;

    // The menu's first item.
    UseContextMenu(*form, form->TestList1, {VK_DOWN, VK_RETURN});
    EXPECT_TRUE(form->Discovery().Running());
    EXPECT_EQ(Results(), std::string(kFindingText));
    WaitUntilDone(*form);
    // The box's text ends without a line break, while the printed report ends its last line with
    // one.
    EXPECT_EQ(Results() + "\n", expected);

    // The key, from every control that takes the focus.
    for (const HWND control : {form->ResultsMemo, form->TestList2, form->LettersMemo, form->RulesBox, form->SearchBtn,
                               form->Memo1, form->Memo4}) {
        SetFocus(control);
        PressFindKey();
        EXPECT_TRUE(form->Discovery().Running()) << WindowText(control);
        EXPECT_EQ(Results(), std::string(kFindingText));
        WaitUntilDone(*form);
        EXPECT_EQ(Results() + "\n", expected) << WindowText(control);
        // Both start at 1, so the zeros below must come from the box: the caret is at the top of
        // the report, with nothing selected.
        DWORD start = 1, end = 1;
        SendMessageW(form->ResultsMemo, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 0u);
        EXPECT_EQ(end, 0u);
        EXPECT_EQ(GetFocus(), control);
    }
    EXPECT_TRUE(notices.empty());
    // Out-of-context events arrive through the message queue, so those still waiting are taken in
    // before the hook goes.
    PumpWithKeys(*form);
    UnhookWinEvent(hook);
    // Reset before `seen` goes out of scope, so the global never points at a dead list.
    alerts = nullptr;
    // "Finding..." and the end, as alerts screen readers speak.
    ASSERT_EQ(seen.size(), 16u);
    // The 16 alerts are eight runs, one from the menu and seven by key, with two each. Names are
    // read only now, after all the runs, so the two alerts of a run must come from different
    // windows, each still holding its own text.
    EXPECT_EQ(AccessibleName(seen[0]), std::string(kFindingText));
    EXPECT_EQ(AccessibleName(seen[1]).rfind("Found ", 0), 0u) << AccessibleName(seen[1]);
}

TEST_F(DiscoveryWindowTest, EscapeOrTheItemAgainStopsIt)
{
    // Keeps the work going long enough to be stopped halfway; on the short columns it could end
    // first.
    LongRightColumn();
    for (const bool byEscape : {true, false}) {
        SetFocus(form->TestList1);
        PressFindKey();
        ASSERT_TRUE(form->Discovery().Running());
        if (byEscape) {
            PressKey(*form, VK_ESCAPE, false);
        } else {
            // While the work runs, the menu's first item is the stop command, so the same two keys
            // that start it now stop it.
            const std::vector<std::string> items = UseContextMenu(*form, form->TestList1, {VK_DOWN, VK_RETURN});
            ASSERT_FALSE(items.empty());
            EXPECT_EQ(items[0], std::string(kStopFindingText) + "\tEsc");
        }
        EXPECT_FALSE(form->Discovery().Running()) << byEscape;
        EXPECT_EQ(Results(), std::string(kFindingStoppedText));
        // Its report never comes.
        Sleep(100);
        // Anything the stopped work managed to post is delivered here, and must not replace the
        // stopped text.
        PumpWithKeys(*form);
        EXPECT_EQ(Results(), std::string(kFindingStoppedText));
        // The left box had the focus throughout, so this also shows that neither the shortcut nor
        // Escape typed into it.
        EXPECT_EQ(WithoutCr(MemoText(form->TestList1)),
                  "Nina Simone\nJude Law\nPele\nLady Gaga\nMike Tyson\nBela Lugosi");
    }
}

TEST_F(DiscoveryWindowTest, ASecondStartWhileOneRunsIsIgnored)
{
    LongRightColumn();
    SetFocus(form->TestList1);
    PressFindKey();
    ASSERT_TRUE(form->Discovery().Running());
    // Edited meanwhile: the run reads the columns as they were.
    SetMemoText(form->TestList1, "Zed");
    PressFindKey();
    // Start() is also called directly, so the refusal is tested in the method itself and not just
    // on the key's path.
    form->Discovery().Start();
    WaitUntilDone(*form);
    EXPECT_EQ(Results().rfind("Features every left phrase holds", 0), 0u) << Results();
    // The edited left column must not show up in the report, which it would if the second start
    // had replaced the run.
    EXPECT_EQ(Results().find("Zed"), std::string::npos);
    EXPECT_TRUE(notices.empty());
}

TEST_F(DiscoveryWindowTest, ASearchClickStopsItFirst)
{
    LongRightColumn();
    SetFocus(form->TestList1);
    PressFindKey();
    ASSERT_TRUE(form->Discovery().Running());
    // Rules are counted from 0 here and from 1 in the report: index 1 is "rule 2" below.
    testing::ClickRule(form->Handle(), form->RulesBox, 1, true);
    // A sent click returns only after its handler has run, so the search report can be checked at
    // once without pumping.
    SendMessageW(form->SearchBtn, BM_CLICK, 0, 0);
    EXPECT_FALSE(form->Discovery().Running());
    const std::string report = Results();
    EXPECT_EQ(report.rfind("True/False rule 2, letter set 1", 0), 0u) << report;
    // Leaves time for a late discovery report, which must not overwrite the search's.
    Sleep(200);
    PumpWithKeys(*form);
    EXPECT_EQ(Results(), report);
}

TEST_F(DiscoveryWindowTest, ClosingTheWindowDuringTheWorkEndsIt)
{
    LongRightColumn();
    SetFocus(form->TestList1);
    PressFindKey();
    ASSERT_TRUE(form->Discovery().Running());
    // Kept from before the close, so IsWindow can be asked about the old handle afterwards.
    const HWND window = form->Handle();
    PostMessageW(window, WM_CLOSE, 0, 0);
    PumpWithKeys(*form);
    EXPECT_FALSE(IsWindow(window));
    // The form object outlives its window, so it can still be asked; it is then destroyed with the
    // window already gone.
    EXPECT_FALSE(form->Discovery().Running());
    form.reset();
}

}  // namespace
}  // namespace vowlix::win32
