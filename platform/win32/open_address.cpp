// Opening a web address through ShellExecuteA.
#include "platform/win32/open_address.h"

#include <shellapi.h>

namespace vowlix::win32 {

void OpenWebAddress(HWND owner, const std::string& address)
{
    // Nothing is shown when no browser takes the address.
    (void)ShellExecuteA(owner, "open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace vowlix::win32
