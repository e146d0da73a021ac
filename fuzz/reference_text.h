// The fuzz targets' own reading of the text model, written from the rules
// and sharing no code with the product: a plain UTF-8 decoder, NFC through
// ICU's UnicodeString interface, and ApplyRule's normalising.
#pragma once

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace reference {

// A character: a code point, or kByte plus a byte that is not part of
// valid UTF-8.
using Char = std::uint32_t;
inline constexpr Char kByte = 0x110000;

// Decodes by the table of well-formed byte sequences: each lead byte
// allows its own range for the byte after it.
inline std::vector<Char> Decode(std::string_view text)
{
    std::vector<Char> chars;
    const auto at = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(text[i])); };
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned b0 = at(i);
        unsigned length = 0;
        unsigned low = 0x80, high = 0xBF;  // range of the second byte
        if (b0 <= 0x7F) {
            length = 1;
        } else if (b0 >= 0xC2 && b0 <= 0xDF) {
            length = 2;
        } else if (b0 == 0xE0) {
            length = 3, low = 0xA0;
        } else if ((b0 >= 0xE1 && b0 <= 0xEC) || b0 == 0xEE || b0 == 0xEF) {
            length = 3;
        } else if (b0 == 0xED) {
            length = 3, high = 0x9F;
        } else if (b0 == 0xF0) {
            length = 4, low = 0x90;
        } else if (b0 >= 0xF1 && b0 <= 0xF3) {
            length = 4;
        } else if (b0 == 0xF4) {
            length = 4, high = 0x8F;
        }
        bool valid = length != 0 && i + length <= text.size();
        for (unsigned k = 1; valid && k < length; ++k) {
            const unsigned b = at(i + k);
            valid = k == 1 ? (b >= low && b <= high) : (b >= 0x80 && b <= 0xBF);
        }
        if (!valid) {
            chars.push_back(kByte + b0);
            ++i;
            continue;
        }
        Char c = length == 1 ? b0 : length == 2 ? (b0 & 0x1F) : length == 3 ? (b0 & 0x0F) : (b0 & 0x07);
        for (unsigned k = 1; k < length; ++k) c = (c << 6) | (at(i + k) & 0x3F);
        chars.push_back(c);
        i += length;
    }
    return chars;
}

// NFC of each run of code points between bytes that are not UTF-8.
inline std::vector<Char> Nfc(const std::vector<Char>& chars)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    std::vector<Char> out;
    icu::UnicodeString run;
    const auto flush = [&] {
        UErrorCode error = U_ZERO_ERROR;
        const icu::UnicodeString normal = nfc->normalize(run, error);
        for (std::int32_t k = 0; k < normal.length(); k = normal.moveIndex32(k, 1))
            out.push_back(static_cast<Char>(normal.char32At(k)));
        run.remove();
    };
    for (const Char c : chars) {
        if (c >= kByte) {
            flush();
            out.push_back(c);
        } else {
            run.append(static_cast<UChar32>(c));
        }
    }
    flush();
    return out;
}

// ApplyRule's reading: NFC, then a-z upper-cased, then (phrases) no blanks.
inline std::vector<Char> Normalised(std::string_view text, bool dropBlanks)
{
    std::vector<Char> out;
    for (Char c : Nfc(Decode(text))) {
        if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
        if (dropBlanks && c == ' ') continue;
        out.push_back(c);
    }
    return out;
}

struct Evaluation {
    std::vector<std::int32_t> counts;  // Counts: [0] the total, [p] position p
    bool alternates = true;
};

// Both rules on characters already read: positions are first occurrences.
inline Evaluation Evaluate(const std::vector<Char>& set, const std::vector<Char>& phrase)
{
    Evaluation e;
    e.counts.assign(set.size() + 1, 0);
    int previous = -1;
    for (const Char c : phrase) {
        std::size_t p = 0;
        while (p < set.size() && set[p] != c) ++p;
        const int member = p < set.size() ? 1 : 0;
        if (member) {
            ++e.counts[0];
            ++e.counts[p + 1];
        }
        if (member == previous) e.alternates = false;
        previous = member;
    }
    return e;
}

}  // namespace reference
