// FileExists: a status query, never an open; std::filesystem on POSIX, the
// wide file API on Windows.
#include "platform/file_exists.h"

#include <system_error>

#ifdef _WIN32
#include <windows.h>

#include "platform/wide_path.h"
#else
#include "platform/native_path.h"
#endif

namespace vowlix {

bool FileExists(std::string_view name)
{
    if (name.empty()) return false;
#ifdef _WIN32
    const auto wide = WidePath(name);
    if (!wide) return false;
    const DWORD attributes = GetFileAttributesW(wide->c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
#else
    const auto path = NativePath(name);
    if (!path) return false;
    std::error_code error;
    const auto status = std::filesystem::status(*path, error);
    return !error && std::filesystem::is_regular_file(status);
#endif
}

}  // namespace vowlix
