// Classic subclassing of a control: our window procedure in front of the
// class's own, which is kept in the control's user data.
//
// Used instead of comctl32's SetWindowSubclass, which looks its chain up in
// a window property on every message; under Wine each such lookup is a
// round trip to the wine server.
#pragma once

#include <windows.h>

namespace vowlix::win32 {

// Puts `proc` in front of the window procedure of `control`, whose user
// data must be free.
void Subclass(HWND control, WNDPROC proc);

// Hands a message on to the procedure that `Subclass` replaced.
LRESULT CallOriginalProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace vowlix::win32
