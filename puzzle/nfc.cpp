// NFC over the text model: valid UTF-8 runs go to the system normaliser,
// invalid bytes are kept as they stand.
#include "puzzle/nfc.h"

#include "puzzle/text.h"

namespace vowlix {

bool ToNfc(std::string_view text, std::string& out)
{
    // Most text that may need NFC is in it already (Greek, Cyrillic, CJK,
    // precomposed letters): the system says so without a copy being made.
    if (!MayNeedNfc(text) || IsNfcText(text)) return false;
    out.clear();
    std::size_t runStart = 0;
    bool runMayNeedNfc = false;
    const auto flushRun = [&](std::size_t end) {
        const std::string_view run = text.substr(runStart, end - runStart);
        if (runMayNeedNfc) {
            AppendNfcOfValidRun(run, out);
        } else {
            out.append(run);
        }
    };
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const unsigned char lead = static_cast<unsigned char>(text[pos]);
        if (NextChar(text, pos) >= kInvalidByte) {
            flushRun(start);
            out += static_cast<char>(lead);
            runStart = pos;
            runMayNeedNfc = false;
        } else if (lead >= kFirstNfcLead) {
            runMayNeedNfc = true;
        }
    }
    flushRun(text.size());
    return true;
}

std::string Nfc(std::string_view text)
{
    std::string out;
    if (!ToNfc(text, out)) out.assign(text);
    return out;
}

}  // namespace vowlix
