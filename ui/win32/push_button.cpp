// Push buttons that take Return themselves and ignore its repeats.
#include "ui/win32/push_button.h"

#include "ui/win32/subclass.h"

namespace vowlix::win32 {
namespace {

bool IsReturn(const MSG* message)
{
    return message && (message->message == WM_KEYDOWN || message->message == WM_CHAR) && message->wParam == VK_RETURN;
}

LRESULT CALLBACK PushButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
        case WM_GETDLGCODE:
            // Return comes to the button instead of going to the window as IDOK.
            if (IsReturn(reinterpret_cast<const MSG*>(lParam)))
                return CallOriginalProc(button, message, wParam, lParam) | DLGC_WANTMESSAGE;
            break;
        case WM_KEYDOWN:
            if (wParam != VK_RETURN) break;
            // Bit 30: the key was already down, so this is a repeat.
            if ((lParam & (1L << 30)) == 0) SendMessageW(button, BM_CLICK, 0, 0);
            return 0;
        case WM_CHAR:
            if (wParam == VK_RETURN) return 0;
            break;
        default:
            break;
    }
    return CallOriginalProc(button, message, wParam, lParam);
}

}  // namespace

void AttachPushButton(HWND button) { Subclass(button, PushButtonProc); }

}  // namespace vowlix::win32
