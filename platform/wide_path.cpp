// UTF-8 names to UTF-16 through the one conversion, refusing what is not
// UTF-8.
#include "platform/wide_path.h"

#include "platform/win32/utf16.h"

namespace vowlix {

std::optional<std::wstring> WidePath(std::string_view name)
{
    if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
    return win32::ExactUtf16(name);
}

}  // namespace vowlix
