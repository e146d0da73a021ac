// UTF-8 <-> UTF-16 through the system's converters.
#include "platform/win32/utf16.h"

#include <windows.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "puzzle/text.h"

namespace vowlix::win32 {
namespace {

// `utf8` with each byte that the core reads as a character of its own made
// U+FFFD, in `storage` when there is one. Wine's converter swallows the
// valid characters after a sequence cut short near the end of the text, so
// it is given valid UTF-8 only.
std::string_view ValidUtf8(std::string_view utf8, std::string& storage)
{
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t at = pos;
        if (NextChar(utf8, pos) < kInvalidByte) continue;
        storage.assign(utf8.substr(0, at));
        storage += kReplacement;
        while (pos < utf8.size()) {
            const std::size_t from = pos;
            if (NextChar(utf8, pos) < kInvalidByte) {
                storage += utf8.substr(from, pos - from);
            } else {
                storage += kReplacement;
            }
        }
        return storage;
    }
    return utf8;
}

// The converters count in int; no box holds that much text, but a longer
// string must not wrap around.
int CheckedLength(std::size_t size)
{
    if (size > static_cast<std::size_t>(INT_MAX)) throw std::length_error("text too long");
    return static_cast<int>(size);
}

// `utf8` into `out` through the system's converter with `flags`; false
// when the converter refuses it.
bool Convert(std::string_view utf8, DWORD flags, std::wstring& out)
{
    out.clear();
    if (utf8.empty()) return true;
    const int length = CheckedLength(utf8.size());
    const int units = MultiByteToWideChar(CP_UTF8, flags, utf8.data(), length, nullptr, 0);
    if (units <= 0) return false;
    out.resize(static_cast<std::size_t>(units));
    MultiByteToWideChar(CP_UTF8, flags, utf8.data(), length, out.data(), units);
    return true;
}

}  // namespace

void AssignUtf16(std::string_view text, std::wstring& out)
{
    std::string storage;
    Convert(ValidUtf8(text, storage), 0, out);
}

std::wstring Utf16(std::string_view text)
{
    std::wstring wide;
    AssignUtf16(text, wide);
    return wide;
}

std::optional<std::wstring> ExactUtf16(std::string_view utf8)
{
    std::wstring wide;
    if (utf8.size() > static_cast<std::size_t>(INT_MAX) || !Convert(utf8, MB_ERR_INVALID_CHARS, wide)) {
        return std::nullopt;
    }
    return wide;
}

void AppendUtf8(std::wstring_view utf16, std::string& out)
{
    if (utf16.empty()) return;
    const int length = CheckedLength(utf16.size());
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return;
    const std::size_t before = out.size();
    out.resize(before + static_cast<std::size_t>(bytes));
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, out.data() + before, bytes, nullptr, nullptr);
}

std::string Utf8(std::wstring_view utf16)
{
    std::string narrow;
    AppendUtf8(utf16, narrow);
    return narrow;
}

}  // namespace vowlix::win32
