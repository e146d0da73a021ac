// The core's NFC normaliser on Linux and other systems with ICU: its NFC
// instance, fed and read as UTF-8.
#include <cstdint>

#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/stringpiece.h>

#include "puzzle/nfc.h"

namespace vowlix {

bool IsNfcText(std::string_view text)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    // Without its data ICU cannot normalise: the text is read as typed.
    if (U_FAILURE(status)) return true;
    // ICU reads bytes that are not UTF-8 as characters that compose with
    // nothing.
    const bool normalised =
        nfc->isNormalizedUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())), status);
    return U_SUCCESS(status) && normalised;
}

void AppendNfcOfValidRun(std::string_view run, std::string& out)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_SUCCESS(status)) {
        const icu::StringPiece source(run.data(), static_cast<std::int32_t>(run.size()));
        if (nfc->isNormalizedUTF8(source, status) && U_SUCCESS(status)) {
            out.append(run);
            return;
        }
        status = U_ZERO_ERROR;
        const std::size_t before = out.size();
        icu::StringByteSink<std::string> sink(&out);
        nfc->normalizeUTF8(0, source, sink, nullptr, status);
        if (U_SUCCESS(status)) return;
        out.resize(before);
    }
    // Without its data ICU cannot normalise: the text is read as typed.
    out.append(run);
}

}  // namespace vowlix
