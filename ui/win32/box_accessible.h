// What a screen reader is told of the window's text boxes and rules list.
//
// The system's own accessible object of each box, asked for through
// WM_GETOBJECT, is handed out wrapped: the box is named as the layout names
// it (by its caption, or else its accessible name), and the rows of the
// rules list are check boxes with their ticks, which the system's list
// object knows nothing of (they live in the items' data).
#pragma once

#include <windows.h>

#include "ui/form1_layout.h"

namespace vowlix::win32 {

// Ties `control` to the layout row it was made from, which must outlive it.
void SetAccessibleRow(HWND control, const ControlSpec& row);

// Answers WM_GETOBJECT for the client area of a control tied to its row:
// true with the answer in `result`; false for any other request, which
// goes on to the control's own procedure.
bool AnswerGetObject(HWND control, WPARAM wParam, LPARAM lParam, LRESULT& result);

// Answers WM_GETOBJECT for the client area of `control` as an alert named
// by the control's text: what a screen reader reads of an announcement.
bool AnswerAlertGetObject(HWND control, WPARAM wParam, LPARAM lParam, LRESULT& result);

// Forgets the row again, for WM_NCDESTROY.
void ClearAccessibleRow(HWND control);

}  // namespace vowlix::win32
