// UTF-8 names to UTF-16 through the system's converter, refusing what is
// not UTF-8.
#include "platform/wide_path.h"

#include <windows.h>

#include <climits>

namespace vowlix {

std::optional<std::wstring> WidePath(std::string_view name)
{
    if (name.empty() || name.find('\0') != std::string_view::npos || name.size() > INT_MAX) return std::nullopt;
    const int length = static_cast<int>(name.size());
    const int units = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, name.data(), length, nullptr, 0);
    if (units <= 0) return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, name.data(), length, wide.data(), units);
    return wide;
}

}  // namespace vowlix
