// A line told to a screen reader without the focus moving, on Win32.
#include "ui/win32/announcer.h"

#include "platform/win32/utf16.h"
#include "ui/win32/box_accessible.h"
#include "ui/win32/subclass.h"

namespace vowlix::win32 {
namespace {

LRESULT CALLBACK AnnouncerProc(HWND announcer, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_GETOBJECT) {
        LRESULT answer = 0;
        if (AnswerAlertGetObject(announcer, wParam, lParam, answer)) return answer;
    }
    return CallOriginalProc(announcer, message, wParam, lParam);
}

}  // namespace

HWND MakeAnnouncer(HWND window)
{
    // Shown, as readers pass over events of hidden windows, but of no size.
    const HWND announcer = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 0, 0, 0, window,
                                           nullptr, GetModuleHandleW(nullptr), nullptr);
    if (announcer) Subclass(announcer, AnnouncerProc);
    return announcer;
}

void Announce(HWND announcer, const std::string& text)
{
    if (!announcer) return;
    SetWindowTextW(announcer, Utf16(text).c_str());
    NotifyWinEvent(EVENT_SYSTEM_ALERT, announcer, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace vowlix::win32
