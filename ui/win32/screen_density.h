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

// The density the layout is drawn at on a screen of `dpi`: `dpi` itself
// when the window, its client area laid out at `designClient` (96 dpi)
// and its frame at `frameDpi`, fits into `room`; else the highest density
// below it, down to 96, at which it does.
int FittingDpi(Size designClient, DWORD style, int frameDpi, int dpi, Size room);

}  // namespace vowlix::win32
