// The core's NFC normaliser on Windows: NormalizeString of kernel32 (Vista
// and later), which works on UTF-16, reached through the one conversion.
#include <windows.h>

#include <string>

#include "platform/win32/utf16.h"
#include "puzzle/nfc.h"

namespace vowlix {

bool IsNfcText(std::string_view text)
{
    // A byte that is not UTF-8 becomes U+FFFD, which composes with nothing.
    std::wstring source;
    win32::AssignUtf16(text, source);
    return IsNormalizedString(NormalizationC, source.data(), static_cast<int>(source.size())) != FALSE;
}

void AppendNfcOfValidRun(std::string_view run, std::string& out)
{
    std::wstring source;
    std::wstring normalised;
    win32::AssignUtf16(run, source);
    const int size = static_cast<int>(source.size());
    if (IsNormalizedString(NormalizationC, source.data(), size)) {
        out.append(run);
        return;
    }
    // The first call gives an estimate of the size; should it fall short,
    // the buffer grows and the call is made again.
    int capacity = NormalizeString(NormalizationC, source.data(), size, nullptr, 0);
    for (int attempt = 0; attempt < 4 && capacity > 0; ++attempt) {
        normalised.resize(static_cast<std::size_t>(capacity));
        const int written = NormalizeString(NormalizationC, source.data(), size, normalised.data(), capacity);
        if (written > 0) {
            win32::AppendUtf8(std::wstring_view(normalised.data(), static_cast<std::size_t>(written)), out);
            return;
        }
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) break;
        capacity *= 2;
    }
    // The system could not normalise it: the text is read as typed.
    out.append(run);
}

}  // namespace vowlix
