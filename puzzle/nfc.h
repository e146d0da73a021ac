// Canonical equivalence: texts brought into Unicode normalisation form C
// (NFC), so that "e" followed by U+0301 and the one code point U+00E9 are the
// same character to the rules.
//
// The normaliser is the system's own Unicode library (ICU on Linux,
// NormalizeString on Windows): the core's one outside need, declared here
// (IsNfcText, AppendNfcOfValidRun) and supplied from platform/
// (platform/nfc_icu.cpp, platform/win32/nfc_win32.cpp), whose objects the
// core's library holds. nfc.cpp holds the portable part: the quick check and
// the text model's handling of bytes that are not UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace vowlix {

// The lead byte of U+0300, the first code point that NFC can change or
// compose with what stands before it. Text with no byte from here up holds
// only code points below U+0300 (and bytes that are not UTF-8), and is
// already in NFC.
inline constexpr unsigned char kFirstNfcLead = 0xCC;

// True when `text` may not be in NFC: it holds a byte from kFirstNfcLead up.
inline bool MayNeedNfc(std::string_view text)
{
    // The largest byte, in a loop with no early exit, which compilers turn
    // into vector instructions.
    unsigned char largest = 0;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        largest = b > largest ? b : largest;
    }
    return largest >= kFirstNfcLead;
}

// Writes the NFC form of `text` into `out` (replacing what it held) and
// returns true, or returns false without touching `out` when the quick check
// shows `text` is already in NFC. Each maximal run of valid UTF-8 is
// normalised on its own; a byte that is not part of valid UTF-8 stays where
// it stands, so no byte is ever joined to another or dropped.
bool ToNfc(std::string_view text, std::string& out);

// `text` in NFC.
std::string Nfc(std::string_view text);

// The system's quick check: true when every maximal run of valid UTF-8 in
// `text` is in NFC (a byte that is not UTF-8 is read as U+FFFD, which
// composes with nothing and so parts the runs as the text model does).
// Supplied from platform/, one definition per system.
bool IsNfcText(std::string_view text);

// The system normaliser: appends the NFC form of `run`, which is valid
// UTF-8, to `out`. Supplied from platform/, one definition per system.
void AppendNfcOfValidRun(std::string_view run, std::string& out);

}  // namespace vowlix
