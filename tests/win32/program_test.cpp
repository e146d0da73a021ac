// The real Vowlix.exe, started as its own process: a closed window gives
// exit code 0, a failed start-up a report box and exit code 217; the window
// opens as it was asked to, and outlives a message it cannot receive.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>

#include "platform/win32/utf16.h"
#include "tests/win32/gui_driver.h"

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

    bool HasWindow(const wchar_t* className) const
    {
        ThreadWindow search{className};
        EnumThreadWindows(process_.dwThreadId, FindThreadWindow, reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
    }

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
    if (show.minimised || show.maximised) {
        PostMessageW(window, WM_SYSCOMMAND, SC_RESTORE, 0);
        for (int tries = 0; tries < 200 && (IsIconic(window) || IsZoomed(window)); ++tries) Sleep(10);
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

INSTANTIATE_TEST_SUITE_P(
    Starts, VowlixExeShowState,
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
    EXPECT_EQ(TextOf(window), "Vowlix");
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(vowlix.ExitCode(), 0u);
}

}  // namespace
}  // namespace vowlix::win32
