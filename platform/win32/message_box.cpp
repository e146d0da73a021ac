// MessageBoxW, moved to the centre of its screen as it opens, and never
// shown once the program is ending.
#include "platform/win32/message_box.h"

#include "platform/application.h"
#include "platform/notice_text.h"
#include "platform/win32/monitor_area.h"
#include "platform/win32/utf16.h"
#include "platform/win32/win32_application.h"

namespace vowlix::win32 {
namespace {

// The system places a box over its owner or the work area; a hook on this
// thread moves it to the centre of its screen when it is first activated.
thread_local HHOOK centringHook = nullptr;

LRESULT CALLBACK CentreBoxOnActivate(int code, WPARAM wParam, LPARAM lParam)
{
    const HHOOK hook = centringHook;
    if (code == HCBT_ACTIVATE) {
        const HWND box = reinterpret_cast<HWND>(wParam);
        wchar_t className[16] = {};
        GetClassNameW(box, className, 16);
        if (std::wstring_view(className) == L"#32770") {
            RECT bounds{};
            GetWindowRect(box, &bounds);
            const ScreenPoint corner = CentredOnMonitor(box, bounds.right - bounds.left, bounds.bottom - bounds.top);
            SetWindowPos(box, nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            UnhookWindowsHookEx(hook);
            centringHook = nullptr;
        }
    }
    return CallNextHookEx(hook, code, wParam, lParam);
}

bool ShowCentredBox(HWND owner, const std::string& text, UINT icon)
{
    // With its owner gone a box would be ownerless, and under Wine the
    // pending quit would close it at once.
    TWin32Application* application = Win32Application();
    if ((application && application->Terminated()) || (owner && !IsWindow(owner))) return false;
    const std::wstring caption = Utf16(Application ? Application->Title() : std::string());
    centringHook = SetWindowsHookExW(WH_CBT, CentreBoxOnActivate, nullptr, GetCurrentThreadId());
    MessageBoxW(owner, Utf16(NoticeText(text)).c_str(), caption.c_str(), MB_OK | icon);
    if (centringHook) {
        UnhookWindowsHookEx(centringHook);
        centringHook = nullptr;
    }
    if (application && !application->GoesOnAfterModalLoop()) return false;
    return !owner || IsWindow(owner);
}

}  // namespace

bool ShowMessageBox(HWND owner, const std::string& text) { return ShowCentredBox(owner, text, 0); }

bool ShowErrorBox(HWND owner, const std::string& text) { return ShowCentredBox(owner, text, MB_ICONERROR); }

}  // namespace vowlix::win32
