// Asking the system for the running executable's path.
#include "platform/executable_path.h"

#ifdef _WIN32
#include <windows.h>

#include "platform/win32/utf16.h"
#else
#include <unistd.h>
#endif

namespace vowlix {

#ifdef _WIN32

std::string ExecutablePath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        // Truncated: a long path; try again with room to spare.
        path.resize(path.size() * 2);
    }
    return win32::Utf8(path);
}

#else

std::string ExecutablePath()
{
    std::string path(256, '\0');
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
        if (length < 0) return {};
        if (static_cast<std::size_t>(length) < path.size()) {
            path.resize(static_cast<std::size_t>(length));
            return path;
        }
        // It may have been cut short: try again with room to spare.
        path.resize(path.size() * 2);
    }
}

#endif

}  // namespace vowlix
