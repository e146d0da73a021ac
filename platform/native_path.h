// File names as the operating system takes them, from the program's strings.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace vowlix {

// The path that `name` stands for. On Windows the UTF-8 text is converted
// for the wide file APIs, so names outside the ANSI code page work; on other
// systems the bytes are used as they are. Empty when `name` holds a NUL
// byte (the system would see a shorter name) or, on Windows, is not valid
// UTF-8.
std::optional<std::filesystem::path> NativePath(std::string_view name);

}  // namespace vowlix
