// The monitor of a window through GetMonitorInfo.
#include "platform/win32/monitor_area.h"

namespace vowlix::win32 {
namespace {

// RECT edges are in virtual-screen coordinates, negative left of the primary monitor: left -1920
// and right 0 give x -1920, width 1920.
ScreenRect FromRect(const RECT& rect) { return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top}; }

}  // namespace

MonitorArea MonitorAreaOf(HWND window) { return MonitorAreaOf(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST)); }

MonitorArea MonitorAreaOf(HMONITOR monitor)
{
    MONITORINFO info{};
    // GetMonitorInfoW reads cbSize to tell which structure it was given, and fails without it.
    info.cbSize = sizeof(info);
    if (GetMonitorInfoW(monitor, &info)) {
        return {FromRect(info.rcMonitor), FromRect(info.rcWork)};
    }
    // When the query fails, the primary screen's size stands in for both areas, task bars
    // included.
    const ScreenRect screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return {screen, screen};
}

ScreenPoint CentredOnMonitor(HWND window, int width, int height)
{
    const MonitorArea area = MonitorAreaOf(window);
    return CentredInWorkArea(area.screen, area.workArea, width, height);
}

}  // namespace vowlix::win32
