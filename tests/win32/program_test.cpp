// The real Vowlix.exe, started as its own process: a closed window gives
// exit code 0, a failed start-up a report box and exit code 217; the window
// opens as it was asked to, and outlives a message it cannot receive.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/win32/utf16.h"
#include "tests/win32/gui_driver.h"
#include "ui/win32/form1.h"

namespace vowlix::win32 {
namespace {

// A path from the build, as Windows names it: Wine shows the Unix root as
// drive Z:.
std::wstring WindowsPath(std::string path)
{
    if (!path.empty() && path.front() == '/') path = "Z:" + path;
    for (char& c : path) {
        if (c == '/') c = '\\';
    }
    return Utf16(path);
}

// Text of a window of another process, asked of the window itself.
std::string TextOf(HWND window)
{
    wchar_t text[1024] = {};
    SendMessageW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text));
    return Utf8(text);
}

struct ThreadWindow {
    const wchar_t* className;
    HWND found = nullptr;
};

BOOL CALLBACK FindThreadWindow(HWND window, LPARAM param)
{
    auto* search = reinterpret_cast<ThreadWindow*>(param);
    wchar_t className[32] = {};
    GetClassNameW(window, className, 32);
    if (std::wstring_view(className) == search->className && IsWindowVisible(window)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

class Program {
public:
    // Started as a shortcut or `start` would: with `showCommand` in its
    // STARTUPINFO, or with none.
    explicit Program(const char* path, std::optional<WORD> showCommand = std::nullopt)
    {
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        if (showCommand) {
            startup.dwFlags = STARTF_USESHOWWINDOW;
            startup.wShowWindow = *showCommand;
        }
        std::wstring command = L"\"" + WindowsPath(path) + L"\"";
        started_ = CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                  &process_) != 0;
    }
    ~Program()
    {
        if (!started_) return;
        if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(process_.hProcess, 1);
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool Started() const { return started_; }

    // The first visible window of that class on the program's GUI thread,
    // waited for; nullptr when the program ended or time ran out first.
    HWND WaitForWindow(const wchar_t* className) const
    {
        for (int tries = 0; tries < 400; ++tries) {
            ThreadWindow search{className};
            EnumThreadWindows(process_.dwThreadId, FindThreadWindow, reinterpret_cast<LPARAM>(&search));
            if (search.found) return search.found;
            if (WaitForSingleObject(process_.hProcess, 25) == WAIT_OBJECT_0) return nullptr;
        }
        return nullptr;
    }

    // The first visible window of that class on the program's GUI thread
    // now, or nullptr.
    HWND FindWindowNow(const wchar_t* className) const
    {
        ThreadWindow search{className};
        EnumThreadWindows(process_.dwThreadId, FindThreadWindow, reinterpret_cast<LPARAM>(&search));
        return search.found;
    }

    bool HasWindow(const wchar_t* className) const { return FindWindowNow(className) != nullptr; }

    bool Running() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }

    // The exit code, once the process has ended; STILL_ACTIVE if it has not
    // within ten seconds.
    DWORD ExitCode() const
    {
        DWORD code = STILL_ACTIVE;
        if (WaitForSingleObject(process_.hProcess, 10000) == WAIT_OBJECT_0)
            GetExitCodeProcess(process_.hProcess, &code);
        return code;
    }

private:
    PROCESS_INFORMATION process_{};
    bool started_ = false;
};

TEST(VowlixExe, ClosingTheWindowEndsWithExitCodeZero)
{
    testing::Watchdog watchdog;
    Program vowlix(VOWLIX_EXE);
    ASSERT_TRUE(vowlix.Started());
    const HWND window = vowlix.WaitForWindow(L"TForm1");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window), "Vowlix");
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(vowlix.ExitCode(), 0u);
}

TEST(VowlixExe, AFailedStartUpIsReportedAndEndsWithExitCode217)
{
    testing::Watchdog watchdog;
    Program vowlix(VOWLIX_FAILING_EXE);
    ASSERT_TRUE(vowlix.Started());
    const HWND box = vowlix.WaitForWindow(L"#32770");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(TextOf(box), "Vowlix_failing_startup");
    EXPECT_EQ(TextOf(GetDlgItem(box, 0xFFFF)),
              "Vowlix_failing_startup could not start (run-time error 217): the settings could not be read");
    EXPECT_FALSE(vowlix.HasWindow(L"TForm1"));
    SendMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    EXPECT_EQ(vowlix.ExitCode(), 217u);
}

struct ChildSearch {
    int id;
    HWND found = nullptr;
};

BOOL CALLBACK FindChild(HWND window, LPARAM param)
{
    auto* search = reinterpret_cast<ChildSearch*>(param);
    if (GetDlgCtrlID(window) != search->id) return TRUE;
    search->found = window;
    return FALSE;
}

// The control of that layout name in another process's main window.
HWND ControlOf(HWND form, std::string_view name)
{
    ChildSearch search{ControlId(name)};
    EnumChildWindows(form, FindChild, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Closed from outside while a solution's notice is open (the taskbar,
// another program, the session ending), the window takes its notice with it:
// no further notice opens and the program ends at once with exit code 0.
TEST(VowlixExe, ClosedDuringANoticeItShowsNoMoreAndEnds)
{
    testing::Watchdog watchdog;
    Program vowlix(VOWLIX_EXE);
    ASSERT_TRUE(vowlix.Started());
    const HWND window = vowlix.WaitForWindow(L"TForm1");
    ASSERT_NE(window, nullptr);
    // Rule 2 with letter set 2 passes the sample's left column, and every
    // right phrase is a solution.
    std::wstring right;
    for (int i = 0; i < 500; ++i) right += L"Demi Lovato\r\n";
    SendMessageW(ControlOf(window, "TestList2"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(right.c_str()));
    SendMessageW(ControlOf(window, "RulesBox"), LB_SETITEMDATA, 1, 1);
    PostMessageW(ControlOf(window, "SearchBtn"), BM_CLICK, 0, 0);

    const HWND notice = vowlix.WaitForWindow(L"#32770");
    ASSERT_NE(notice, nullptr);
    PostMessageW(window, WM_CLOSE, 0, 0);
    int laterNotices = 0;
    HWND last = notice;
    while (vowlix.Running()) {
        const HWND box = vowlix.FindWindowNow(L"#32770");
        if (box && box != last) {
            ++laterNotices;
            last = box;
            SendMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
        }
        Sleep(1);
    }
    EXPECT_EQ(laterNotices, 0);
    EXPECT_EQ(vowlix.ExitCode(), 0u);
}

// Every size of the icon in the exe reads back at that size with its
// picture in it: the small ones are bitmaps, the large ones PNG.
TEST(VowlixExe, TheIconReadsAtEverySizeItHolds)
{
    const HMODULE exe = LoadLibraryExW(WindowsPath(VOWLIX_EXE).c_str(), nullptr,
                                       LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(exe, nullptr);
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const auto icon = static_cast<HICON>(LoadImageW(exe, L"MAINICON", IMAGE_ICON, size, size, 0));
        ASSERT_NE(icon, nullptr) << size;
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info)) << size;
        BITMAP colour{};
        GetObjectW(info.hbmColor, sizeof(colour), &colour);
        EXPECT_EQ(colour.bmWidth, size);
        EXPECT_EQ(colour.bmHeight, size);
        // Drawn on white, the picture leaves pixels that are not white.
        const HDC screen = GetDC(nullptr);
        const HDC memory = CreateCompatibleDC(screen);
        const HBITMAP canvas = CreateCompatibleBitmap(screen, size, size);
        const HGDIOBJ old = SelectObject(memory, canvas);
        RECT all{0, 0, size, size};
        FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        DrawIconEx(memory, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
        int drawn = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) drawn += GetPixel(memory, x, y) != RGB(255, 255, 255);
        }
        EXPECT_GT(drawn, size * size / 4) << size;
        SelectObject(memory, old);
        DeleteObject(canvas);
        DeleteDC(memory);
        ReleaseDC(nullptr, screen);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
    }
    FreeLibrary(exe);
}

// Where a window of `size` centred on the screen starts, each coordinate
// raised to 0.
POINT CentredOnScreen(SIZE size)
{
    return {std::max(0L, (GetSystemMetrics(SM_CXSCREEN) - size.cx) / 2),
            std::max(0L, (GetSystemMetrics(SM_CYSCREEN) - size.cy) / 2)};
}

struct ShowCase {
    const char* name;
    std::optional<WORD> startedWith;
    bool minimised;
    bool maximised;
};

void PrintTo(const ShowCase& show, std::ostream* out) { *out << show.name; }

class VowlixExeShowState : public ::testing::TestWithParam<ShowCase> {};

TEST_P(VowlixExeShowState, OpensAsStartedAndRestoresToTheCentre)
{
    testing::Watchdog watchdog;
    const ShowCase& show = GetParam();
    Program vowlix(VOWLIX_EXE, show.startedWith);
    ASSERT_TRUE(vowlix.Started());
    const HWND window = vowlix.WaitForWindow(L"TForm1");
    ASSERT_NE(window, nullptr);
    // Answered only from the program's message loop: its start-up showing
    // of the window is over.
    SendMessageW(window, WM_NULL, 0, 0);
    EXPECT_EQ(IsIconic(window) != FALSE, show.minimised);
    EXPECT_EQ(IsZoomed(window) != FALSE, show.maximised);
    if (show.maximised) {
        RECT work{};
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        RECT client{};
        GetClientRect(window, &client);
        EXPECT_GE(client.right, work.right - work.left - 2 * GetSystemMetrics(SM_CXFRAME));
    }
    // Restored as a user would, it stands centred, at its declared size.
    // Sent, not posted: the restore's style change and its move are made in
    // the program's own thread, and a look between them would see a window
    // no longer zoomed but still at the maximised place.
    if (show.minimised || show.maximised) {
        SendMessageW(window, WM_SYSCOMMAND, SC_RESTORE, 0);
        ASSERT_FALSE(IsIconic(window) || IsZoomed(window));
    }
    RECT outer{};
    GetWindowRect(window, &outer);
    const POINT centred = CentredOnScreen({outer.right - outer.left, outer.bottom - outer.top});
    EXPECT_EQ(outer.left, centred.x);
    EXPECT_EQ(outer.top, centred.y);
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 1123);
    EXPECT_EQ(client.bottom, 689);
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(vowlix.ExitCode(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Starts, VowlixExeShowState,
                         ::testing::Values(ShowCase{"Plain", std::nullopt, false, false},
                                           ShowCase{"Normal", WORD{SW_SHOWNORMAL}, false, false},
                                           ShowCase{"Minimised", WORD{SW_SHOWMINNOACTIVE}, true, false},
                                           ShowCase{"MinimisedActive", WORD{SW_SHOWMINIMIZED}, true, false},
                                           ShowCase{"Maximised", WORD{SW_SHOWMAXIMIZED}, false, true},
                                           // A hidden start would leave no window to close.
                                           ShowCase{"Hidden", WORD{SW_HIDE}, false, false}),
                         [](const ::testing::TestParamInfo<ShowCase>& info) { return std::string(info.param.name); });

// Under Wine a WM_SETTEXT of two million characters from another program
// cannot be received: GetMessageW fails for it. The window goes on.
TEST(VowlixExe, AMessageItCannotReceiveIsLostNotTheWindow)
{
    testing::Watchdog watchdog;
    Program vowlix(VOWLIX_EXE);
    ASSERT_TRUE(vowlix.Started());
    const HWND window = vowlix.WaitForWindow(L"TForm1");
    ASSERT_NE(window, nullptr);
    const std::wstring huge(2'000'000, L'a');
    DWORD_PTR result = 0;
    SendMessageTimeoutW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(huge.c_str()), SMTO_NORMAL, 2000, &result);
    Sleep(500);
    ASSERT_TRUE(vowlix.Running());
    // The window still answers.
    EXPECT_NE(SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 2000, &result), 0);
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(vowlix.ExitCode(), 0u);
}

}  // namespace
}  // namespace vowlix::win32
