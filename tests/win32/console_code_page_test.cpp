// The real vowlix-search.exe on a console of its own: it switches the
// console to UTF-8 while it runs and gives the console its code page back
// when it ends, whether it ends normally or by Ctrl+C or Ctrl+Break.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <ostream>
#include <string>

#include "platform/win32/utf16.h"

namespace vowlix::win32 {
namespace {

// A code page the console would not otherwise have, to see it come back.
constexpr UINT kUsersCodePage = 850;

enum class Ending { Normal, CtrlC, CtrlBreak };

void PrintTo(Ending ending, std::ostream* out)
{
    *out << (ending == Ending::Normal ? "normal" : ending == Ending::CtrlC ? "Ctrl+C" : "Ctrl+Break");
}

std::wstring WindowsPath(std::string path)
{
    if (!path.empty() && path.front() == '/') path = "Z:" + path;
    for (char& c : path) {
        if (c == '/') c = '\\';
    }
    return Utf16(path);
}

bool UnderWine() { return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr; }

// This test's own handler: the events it sends end the program, not the test.
BOOL WINAPI SwallowEvent(DWORD) { return TRUE; }

// Polls `done` for up to ten seconds.
template <class Done>
bool WaitFor(Done done)
{
    for (int i = 0; i < 1000; ++i) {
        if (done()) return true;
        Sleep(10);
    }
    return done();
}

class ConsoleCodePage : public testing::TestWithParam<Ending> {
protected:
    void SetUp() override
    {
        // A console of this test's own, which the program shares.
        FreeConsole();
        ASSERT_TRUE(AllocConsole());
        ASSERT_TRUE(SetConsoleOutputCP(kUsersCodePage));
        ASSERT_EQ(GetConsoleOutputCP(), kUsersCodePage);

        wchar_t folder[MAX_PATH] = {};
        ASSERT_GT(GetTempPathW(MAX_PATH, folder), 0u);
        wchar_t name[MAX_PATH] = {};
        ASSERT_GT(GetTempFileNameW(folder, L"vwx", 0, name), 0u);
        rightFile_ = name;
        const HANDLE right = CreateFileW(name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(right, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        WriteFile(right, "Demi Lovato\n", 12, &written, nullptr);
        CloseHandle(right);
    }

    void TearDown() override
    {
        if (input_ != nullptr) CloseHandle(input_);
        if (process_.hProcess != nullptr) {
            TerminateProcess(process_.hProcess, 1);
            WaitForSingleObject(process_.hProcess, 5000);
            CloseHandle(process_.hProcess);
            CloseHandle(process_.hThread);
        }
        if (!rightFile_.empty()) DeleteFileW(rightFile_.c_str());
        SetConsoleCtrlHandler(SwallowEvent, FALSE);
        FreeConsole();
    }

    // Starts vowlix-search.exe on this console, in this test's process
    // group, reading its left column from a pipe this test holds open, so it
    // waits until told.
    void Start()
    {
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        HANDLE readEnd = nullptr;
        ASSERT_TRUE(CreatePipe(&readEnd, &input_, &inherit, 0));
        SetHandleInformation(input_, HANDLE_FLAG_INHERIT, 0);
        const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                           &inherit, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(console, INVALID_HANDLE_VALUE);

        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = readEnd;
        startup.hStdOutput = console;
        startup.hStdError = console;
        std::wstring command = L"\"" + WindowsPath(VOWLIX_SEARCH_EXE) + L"\" --left - --right \"" + rightFile_ + L"\"";
        const BOOL started =
            CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process_);
        CloseHandle(readEnd);
        CloseHandle(console);
        ASSERT_TRUE(started);
    }

    HANDLE input_ = nullptr;
    PROCESS_INFORMATION process_{};
    std::wstring rightFile_;
};

TEST_P(ConsoleCodePage, ComesBackWhenTheProgramEnds)
{
    const Ending ending = GetParam();
    ASSERT_NO_FATAL_FAILURE(Start());
    // Handlers are not inherited: the program has the system's and its own.
    ASSERT_TRUE(SetConsoleCtrlHandler(SwallowEvent, TRUE));
    ASSERT_TRUE(WaitFor([] { return GetConsoleOutputCP() == CP_UTF8; })) << "never switched to UTF-8";

    switch (ending) {
        case Ending::Normal: {
            DWORD written = 0;
            WriteFile(input_, "Bob Dylan\n", 10, &written, nullptr);
            CloseHandle(input_);
            input_ = nullptr;
            break;
        }
        case Ending::CtrlC:
            ASSERT_TRUE(GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0));
            break;
        case Ending::CtrlBreak:
            if (!GenerateConsoleCtrlEvent(CTRL_BREAK_EVENT, 0)) {
                const DWORD error = GetLastError();
                // Wine's console sends Ctrl+C to its programs but refuses to send
                // Ctrl+Break; the handler takes both the same way.
                if (UnderWine()) GTEST_SKIP() << "Wine sends no Ctrl+Break (error " << error << ")";
                FAIL() << "no Ctrl+Break sent, error " << error;
            }
            break;
    }
    ASSERT_EQ(WaitForSingleObject(process_.hProcess, 10000), WAIT_OBJECT_0) << "the program did not end";
    if (ending == Ending::Normal) {
        DWORD code = 2;
        GetExitCodeProcess(process_.hProcess, &code);
        EXPECT_EQ(code, 1u) << "Bob Dylan is no solution";
    }
    EXPECT_EQ(GetConsoleOutputCP(), kUsersCodePage);
}

INSTANTIATE_TEST_SUITE_P(Endings, ConsoleCodePage, testing::Values(Ending::Normal, Ending::CtrlC, Ending::CtrlBreak),
                         [](const testing::TestParamInfo<Ending>& info) {
                             return info.param == Ending::Normal ? "normal"
                                 : info.param == Ending::CtrlC   ? "ctrl_c"
                                                                 : "ctrl_break";
                         });

}  // namespace
}  // namespace vowlix::win32
