// Start-up show commands: what the user asked for, as far as it shows the
// window.
#include "platform/win32/show_command.h"

#include <windows.h>

namespace vowlix::win32 {

int StartShowCommand(int startedWith)
{
    switch (startedWith) {
        case SW_SHOWMINIMIZED:
        case SW_MINIMIZE:
        case SW_SHOWMINNOACTIVE:
        case SW_SHOWMAXIMIZED:
        case SW_SHOWNOACTIVATE:
        case SW_SHOWNA:
            return startedWith;
        case SW_FORCEMINIMIZE:
            // Meant for another thread's window; the same minimised start.
            return SW_SHOWMINNOACTIVE;
        default:
            return SW_SHOWNORMAL;
    }
}

}  // namespace vowlix::win32
