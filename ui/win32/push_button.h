// Push buttons whose Return is a press of their own, once per key press.
#pragma once

#include <windows.h>

namespace vowlix::win32 {

// Return on the focused `button` clicks it when the key goes down afresh;
// the repeats of a held key click nothing. (The dialog keys would send
// Return on as IDOK to the window at every repeat.) Space stays the
// button's own: one click when it is let go.
void AttachPushButton(HWND button);

}  // namespace vowlix::win32
