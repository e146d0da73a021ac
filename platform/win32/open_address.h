// Hands a web address to the Windows shell, which opens it in the default
// browser.
#pragma once

#include <windows.h>

#include <string>

namespace vowlix::win32 {

// ShellExecuteA(owner, "open", address, NULL, NULL, SW_SHOWNORMAL). It does
// not wait for the browser, and a failure is not reported.
void OpenWebAddress(HWND owner, const std::string& address);

}  // namespace vowlix::win32
