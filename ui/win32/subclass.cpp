// Classic subclassing with the replaced procedure in the user data.
#include "ui/win32/subclass.h"

namespace vowlix::win32 {

// Works once per control: a second call would save the first `proc` as the original, which would
// then call itself endlessly.
void Subclass(HWND control, WNDPROC proc)
{
    const LONG_PTR original = GetWindowLongPtrW(control, GWLP_WNDPROC);
    // Saved before the swap, so `proc` finds it from its first message.
    SetWindowLongPtrW(control, GWLP_USERDATA, original);
    SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc));
}

LRESULT CallOriginalProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto original = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(control, GWLP_USERDATA));
    if (!original) return DefWindowProcW(control, message, wParam, lParam);
    // The saved value may be a handle, not an address, so it isn't called directly.
    return CallWindowProcW(original, control, message, wParam, lParam);
}

}  // namespace vowlix::win32
