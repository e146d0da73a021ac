// Makes the Win32 control for one row of a declared layout.
#pragma once

#include <windows.h>

#include "ui/form1_layout.h"
#include "ui/win32/looks.h"

namespace vowlix::win32 {

// The window class of a Panel row; its window procedure is the form's.
inline constexpr wchar_t kPanelClass[] = L"TPanel";

// A child window of the row's kind in `parent`, with control ID `id`, made
// at the row's bounds with its font, text, scroll bars and behaviour.
// `row` is the layout's row with its bounds scaled to `dpi`, and `looks`
// has the fonts of that density. `createParam` reaches the new window's
// WM_NCCREATE.
// Kinds map to classes: StaticText and Label to STATIC, Panel to TPanel,
// Memo to a multi-line EDIT, Button to BUTTON, CheckListBox to an
// owner-drawn LISTBOX.
HWND MakeControl(const ControlSpec& row, HWND parent, int id, int dpi, Looks& looks, void* createParam);

// The size of `text` in `font` on the screen, one line high.
Size TextExtent(HFONT font, std::string_view text);

}  // namespace vowlix::win32
