// A line told to a screen reader without the focus moving, on Win32.
#pragma once

#include <windows.h>

#include <string>

namespace vowlix::win32 {

// Makes the announcer of `window`: a static control of no size, whose
// accessible object is an alert named by its text.
HWND MakeAnnouncer(HWND window);

// Gives the announcer `text` and raises the alert event screen readers
// speak, wherever the focus is.
void Announce(HWND announcer, const std::string& text);

}  // namespace vowlix::win32
