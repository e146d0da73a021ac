// The modal message box: one OK button, the application's title as its
// caption, centred on the screen; a long text shows in part (NoticeText).
#pragma once

#include <windows.h>

#include <string>

namespace vowlix::win32 {

// Shows `text` and returns true once the user has closed the box. `owner`
// (may be null) takes no input meanwhile. Returns false, showing nothing
// or no longer, once the program is ending or `owner` is gone: a caller
// that shows a series of boxes stops there.
bool ShowMessageBox(HWND owner, const std::string& text);

// The same with the error icon, for an exception that escaped a handler.
bool ShowErrorBox(HWND owner, const std::string& text);

}  // namespace vowlix::win32
