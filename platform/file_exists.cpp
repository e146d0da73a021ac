// FileExists on std::filesystem: a status query, never an open.
#include "platform/file_exists.h"

#include <system_error>

#include "platform/native_path.h"

namespace vowlix {

bool FileExists(std::string_view name)
{
    if (name.empty()) return false;
    const auto path = NativePath(name);
    if (!path) return false;
    std::error_code error;
    const auto status = std::filesystem::status(*path, error);
    return !error && std::filesystem::is_regular_file(status);
}

}  // namespace vowlix
