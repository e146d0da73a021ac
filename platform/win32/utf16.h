// Text at the Win32 boundary: UTF-8 inside the program, UTF-16 for the W
// functions. The one place that converts between the two on Windows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vowlix::win32 {

// A byte that is not valid UTF-8 becomes U+FFFD, one for each such byte,
// as the core reads it.
std::wstring Utf16(std::string_view utf8);
// The same into `out`, replacing what it held (its storage is reused).
void AssignUtf16(std::string_view utf8, std::wstring& out);
// `utf8` as UTF-16, or nothing when it is not valid UTF-8 (for names, which
// must not change on the way).
std::optional<std::wstring> ExactUtf16(std::string_view utf8);

// An unpaired surrogate becomes U+FFFD.
std::string Utf8(std::wstring_view utf16);
// The same, appended to `out`.
void AppendUtf8(std::wstring_view utf16, std::string& out);

}  // namespace vowlix::win32
