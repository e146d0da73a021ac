// UTF-8 names to std::filesystem paths.
#include "platform/native_path.h"

#include <string>

namespace vowlix {

std::optional<std::filesystem::path> NativePath(std::string_view name)
{
    if (name.find('\0') != std::string_view::npos) return std::nullopt;
#ifdef _WIN32
    try {
        const std::u8string utf8(name.begin(), name.end());
        return std::filesystem::path(utf8);
    } catch (const std::exception&) {
        // Not UTF-8: no file can carry that name.
        return std::nullopt;
    }
#else
    return std::filesystem::path(std::string(name));
#endif
}

}  // namespace vowlix
