// Text at the Win32 boundary, through the system's converters: what a box
// gives the core is valid UTF-8 that reads as typed, and what the core shows
// in a window reads as it was written. Checked against plain converters
// written here from the encoding rules, on a table of boundary cases and on
// random texts from a fixed seed.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win32/utf16.h"

namespace vowlix::win32 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

std::string Hex(std::string_view bytes)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
        out += ' ';
    }
    return out;
}

std::string Hex(std::wstring_view units)
{
    std::string out;
    for (const wchar_t u : units) {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "%04X ", static_cast<unsigned>(u));
        out += buffer;
    }
    return out;
}

// A high surrogate followed by a low one is one character; any other
// surrogate reads as U+FFFD.
std::vector<char32_t> ReadUtf16(std::wstring_view text)
{
    std::vector<char32_t> chars;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = static_cast<char16_t>(text[i]);
        const bool high = c >= 0xD800 && c < 0xDC00;
        const bool low = c >= 0xDC00 && c < 0xE000;
        const auto next = i + 1 < text.size() ? static_cast<char16_t>(text[i + 1]) : char16_t{0};
        if (high && next >= 0xDC00 && next < 0xE000) {
            c = 0x10000 + (c - 0xD800) * 0x400 + (next - 0xDC00);
            ++i;
        } else if (high || low) {
            c = kReplacement;
        }
        chars.push_back(c);
    }
    return chars;
}

// Well-formed UTF-8 by the table of byte sequences, each lead byte with its
// own range for the byte after it; each byte outside them reads as U+FFFD.
struct Utf8Reading {
    std::vector<char32_t> chars;
    bool valid = true;
};

Utf8Reading ReadUtf8(std::string_view text)
{
    Utf8Reading reading;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        struct Form {
            unsigned char first, last;  // lead bytes
            int length;
            unsigned char low, high;  // second byte
        };
        static constexpr Form kForms[] = {
            {0x00, 0x7F, 1, 0, 0},       {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF},
            {0xE1, 0xEC, 3, 0x80, 0xBF}, {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF},
            {0xF0, 0xF0, 4, 0x90, 0xBF}, {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F}};
        const Form* form = nullptr;
        for (const Form& f : kForms) {
            if (b0 >= f.first && b0 <= f.last) form = &f;
        }
        bool ok = form != nullptr && i + static_cast<std::size_t>(form->length) <= text.size();
        for (int k = 1; ok && k < form->length; ++k) {
            const auto b = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            ok = k == 1 ? (b >= form->low && b <= form->high) : (b >= 0x80 && b <= 0xBF);
        }
        if (!ok) {
            reading.valid = false;
            reading.chars.push_back(kReplacement);
            ++i;
            continue;
        }
        char32_t c = form->length == 1 ? b0 : b0 & (0x7F >> form->length);
        for (int k = 1; k < form->length; ++k)
            c = c * 64 + (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        reading.chars.push_back(c);
        i += static_cast<std::size_t>(form->length);
    }
    return reading;
}

std::wstring WriteUtf16(const std::vector<char32_t>& chars)
{
    std::wstring out;
    for (const char32_t c : chars) {
        if (c < 0x10000) {
            out += static_cast<wchar_t>(c);
        } else {
            out += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return out;
}

// What a box gives the core: valid UTF-8 holding the characters as typed.
void ExpectTheCoreReadsAsTyped(std::wstring_view typed)
{
    const std::string utf8 = Utf8(typed);
    const Utf8Reading reading = ReadUtf8(utf8);
    ASSERT_TRUE(reading.valid) << "typed " << Hex(typed) << "gave " << Hex(utf8);
    EXPECT_EQ(reading.chars, ReadUtf16(typed)) << "typed " << Hex(typed) << "gave " << Hex(utf8);
    // And back in a window, the same characters.
    EXPECT_EQ(Utf16(utf8), WriteUtf16(ReadUtf16(typed))) << "typed " << Hex(typed);
}

struct BoxCase {
    const char* name;
    std::wstring typed;
};

TEST(Utf16Boundary, WhatABoxGivesTheCoreReadsAsTyped)
{
    const BoxCase cases[] = {
        {"empty", L""},
        {"ASCII", L"Bob Dylan\r\nKate Moss\t~"},
        {"NUL inside", std::wstring(L"a\0b\0", 4)},
        {"2-byte forms", L"\u0080\u00E9\u07FF"},
        {"3-byte forms", L"\u0800\u20AC\uD7FF\uE000\uFFFD\uFFFF"},
        {"4-byte forms", L"\U00010000\U0001F642\U0010FFFF"},
        {"line and paragraph separators", L"\u2028\u2029"},
        {"lone high surrogate",
         L"a\xD800"
         L"b"},
        {"lone high surrogate at the end", L"a\xDBFF"},
        {"lone low surrogate", L"\xDC00z"},
        {"reversed pair", L"\xDE42\xD83D"},
        {"two highs then a low", L"\xD83D\xD83D\xDE42"},
        {"a pair then a lone low", L"\xD83D\xDE42\xDE42"},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectTheCoreReadsAsTyped(c.typed);
    }
}

// The core's UTF-8 as a window shows it: valid text exactly, and it back
// as it was; each byte the core reads as a character of its own as one
// U+FFFD, and no character beside it lost.
void ExpectShownAsWritten(std::string_view written)
{
    const std::wstring shown = Utf16(written);
    const Utf8Reading reading = ReadUtf8(written);
    ASSERT_EQ(shown, WriteUtf16(reading.chars)) << "wrote " << Hex(written) << "shown " << Hex(shown);
    if (reading.valid) {
        ASSERT_EQ(Utf8(shown), written) << "wrote " << Hex(written);
    }
}

struct CoreCase {
    const char* name;
    std::string utf8;
};

TEST(Utf16Boundary, WhatTheCoreShowsReadsAsWritten)
{
    const CoreCase cases[] = {
        {"empty", ""},
        {"ASCII with NUL", std::string("a\0b", 3)},
        {"each length at its ends", "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
        {"a replacement character written", "\xEF\xBF\xBD\x80\xEF\xBF\xBD"},
        {"lone continuation byte", "a\x80z"},
        {"lead byte with no continuation", "\xC3z"},
        {"lead byte at the end", "a\xE2"},
        {"cut 4-byte sequence", "\xF0\x9F\x99z"},
        {"cut sequences before the last letters", "x\xF1z\xE2\x82\xACy\xE2z"},
        {"bytes never in UTF-8", "\xC0\xC1\xF5\xFF"},
        {"overlong slash", "\xC0\xAF"},
        {"overlong 3-byte", "\xE0\x80\xAF"},
        {"encoded surrogate", "\xED\xA0\x80"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80"},
    };
    for (const CoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectShownAsWritten(c.utf8);
    }
}

// Random texts from a fixed seed, made of the units and bytes that make the
// conversions bite as well as any at all.
TEST(Utf16Boundary, RandomTextsCrossBothWays)
{
    std::mt19937 random(20261222);
    const auto below = [&](unsigned n) { return static_cast<unsigned>(random() % n); };
    const wchar_t units[] = {L'a',   L' ',   L'\0',  L'\r',  L'\n',  0xE9,   0x7FF,  0x800,  0x2028,
                             0x2029, 0xFFFD, 0xFFFF, 0xD800, 0xDBFF, 0xDC00, 0xDFFF, 0xD83D, 0xDE42};
    const char* const pieces[] = {"a",    "\0",   "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x99\x82",
                                  "\x80", "\xBF", "\xC3",     "\xE2\x82",     "\xF0\x9F\x99",
                                  "\xC0", "\xFF", "\xED\xA0", "\xF4\x90"};
    for (int round = 0; round < 100000; ++round) {
        std::wstring typed;
        for (unsigned n = below(12); n > 0; --n) {
            typed += below(3) == 0 ? static_cast<wchar_t>(random() & 0xFFFF) : units[below(std::size(units))];
        }
        ExpectTheCoreReadsAsTyped(typed);

        std::string written;
        for (unsigned n = below(12); n > 0; --n) {
            if (below(4) == 0) {
                written += static_cast<char>(random() & 0xFF);
            } else {
                const char* piece = pieces[below(std::size(pieces))];
                written += *piece == '\0' ? std::string(1, '\0') : std::string(piece);
            }
        }
        ExpectShownAsWritten(written);
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace vowlix::win32
