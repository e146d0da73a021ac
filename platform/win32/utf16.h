// Text at the Win32 boundary: UTF-8 inside the program, UTF-16 for the W
// functions.
#pragma once

#include <string>
#include <string_view>

namespace vowlix::win32 {

// A byte that is not valid UTF-8 becomes U+FFFD.
std::wstring Utf16(std::string_view utf8);
// An unpaired surrogate becomes U+FFFD.
std::string Utf8(std::wstring_view utf16);

}  // namespace vowlix::win32
