// File names for the wide Windows file API, from the program's UTF-8 text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vowlix {

// `name` as UTF-16; empty when it holds a NUL byte (the system would see a
// shorter name) or is not valid UTF-8 (no file can carry that name).
std::optional<std::wstring> WidePath(std::string_view name);

}  // namespace vowlix
