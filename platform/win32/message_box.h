// The modal message box: one OK button, the application's title as its
// caption, centred on the screen.
#pragma once

#include <windows.h>

#include <string>

namespace vowlix::win32 {

// Shows `text` and returns once the user has closed the box. `owner` (may
// be null) takes no input meanwhile.
void ShowMessageBox(HWND owner, const std::string& text);

// The same with the error icon, for an exception that escaped a handler.
void ShowErrorBox(HWND owner, const std::string& text);

}  // namespace vowlix::win32
