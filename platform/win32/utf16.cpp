// UTF-8 <-> UTF-16 through the system's converters.
#include "platform/win32/utf16.h"

#include <windows.h>

#include <climits>
#include <stdexcept>

namespace vowlix::win32 {
namespace {

// The converters count in int; no box holds that much text, but a longer
// string must not wrap around.
int CheckedLength(std::size_t size)
{
    if (size > static_cast<std::size_t>(INT_MAX)) throw std::length_error("text too long");
    return static_cast<int>(size);
}

}  // namespace

std::wstring Utf16(std::string_view utf8)
{
    if (utf8.empty()) return {};
    const int length = CheckedLength(utf8.size());
    const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), units);
    return wide;
}

std::string Utf8(std::wstring_view utf16)
{
    if (utf16.empty()) return {};
    const int length = CheckedLength(utf16.size());
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, narrow.data(), bytes, nullptr, nullptr);
    return narrow;
}

}  // namespace vowlix::win32
