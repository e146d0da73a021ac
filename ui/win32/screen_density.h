// Screen densities and the window sizes they give, with what this Windows has.
#pragma once

#include <windows.h>

#include "ui/layout_types.h"

namespace vowlix::win32 {

// The density the system was started with, in pixels per inch.
int SystemDpi();

// The density of the monitor `window` is on: GetDpiForWindow where the
// system has it (Windows 10 1607 and later), else the system's.
int WindowDpi(HWND window);

// The outer size of a window of `style` whose client area is `client`,
// its frame drawn at `frameDpi`.
Size OuterSize(Size client, DWORD style, int frameDpi);

}  // namespace vowlix::win32
