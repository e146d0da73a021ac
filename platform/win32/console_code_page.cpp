// The console's output code page, UTF-8 while the program runs.
#include "platform/win32/console_code_page.h"

#include <atomic>

#include <windows.h>

namespace vowlix {
namespace {

// The page to put back; 0 once it is back. The control handler runs on a
// thread of its own, so whoever comes first takes it.
std::atomic<UINT> savedCodePage{0};

void RestoreCodePage()
{
    const UINT page = savedCodePage.exchange(0);
    if (page != 0) SetConsoleOutputCP(page);
}

BOOL WINAPI RestoreOnBreak(DWORD event)
{
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) RestoreCodePage();
    // Not handled here: the system's own handler ends the program as it
    // always has.
    return FALSE;
}

bool IsConsole(DWORD which)
{
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(which), &mode) != 0;
}

}  // namespace

Utf8Console::Utf8Console()
{
    if (!IsConsole(STD_OUTPUT_HANDLE) && !IsConsole(STD_ERROR_HANDLE)) return;
    const UINT page = GetConsoleOutputCP();
    if (page == 0) return;
    savedCodePage = page;
    handlerSet_ = SetConsoleCtrlHandler(RestoreOnBreak, TRUE) != 0;
    SetConsoleOutputCP(CP_UTF8);
}

Utf8Console::~Utf8Console()
{
    RestoreCodePage();
    if (handlerSet_) SetConsoleCtrlHandler(RestoreOnBreak, FALSE);
}

}  // namespace vowlix
