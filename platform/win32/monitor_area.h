// The screen a window is on, and a place centred on it inside its work area.
#pragma once

#include <windows.h>

#include "platform/screen_placement.h"

namespace vowlix::win32 {

struct MonitorArea {
    ScreenRect screen;    // the whole monitor
    ScreenRect workArea;  // the monitor less its task bars
};

// The monitor that holds most of `window` (the nearest when none does).
MonitorArea MonitorAreaOf(HWND window);
MonitorArea MonitorAreaOf(HMONITOR monitor);

// The top-left corner that centres a window of `width` x `height` on the
// monitor of `window`, inside that monitor's work area.
ScreenPoint CentredOnMonitor(HWND window, int width, int height);

}  // namespace vowlix::win32
