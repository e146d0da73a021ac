// The command that finds the shared property on Win32: its command ID, the
// accelerators that give it, and the context menu of the results box and
// the two columns, the command above the edit items.
#pragma once

#include <windows.h>

namespace vowlix::win32 {

// The command, from its key and its menu item.
inline constexpr int kFindSharedPropertyCommand = 40001;

// Sent by a box to the main window for its context menu: wParam the box,
// lParam the point on the screen (-1, -1 from the keyboard). Nonzero once
// the window has shown it.
inline constexpr UINT kBoxMenuMessage = WM_APP + 2;

// The accelerators: Ctrl+Shift+F, which no edit control, Windows or Wine
// takes for anything, or Escape while the command runs; both give the
// command, which starts it or stops it.
HACCEL DiscoveryAccelerators(bool running);

// The context menu of `edit`: the command (or, while it runs, the item that
// stops it) with its key, then the edit control's own items, each enabled
// as the control's own menu enables it.
HMENU MakeBoxMenu(HWND edit, bool running);

// Shows the menu of `edit` at `at` (as WM_CONTEXTMENU gives it; from the
// keyboard at the caret), owned by `owner`, and carries an edit item out on
// the box. True when the command was chosen.
bool ShowBoxMenu(HWND owner, HWND edit, LPARAM at, bool running);

}  // namespace vowlix::win32
