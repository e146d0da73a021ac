// Finding a list's encoding and reading it as UTF-8: the byte order marks,
// the fallback from bytes that are not UTF-8, binary files, and the
// decoders' edge cases.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/text_encoding.h"

namespace vowlix {
namespace {

using namespace std::string_view_literals;

// What FindEncoding and DecodeToUtf8 make of the bytes together.
std::string Read(std::string_view bytes, EncodingChoice choice = EncodingChoice::Detect, bool binaryAsIs = true)
{
    const FoundEncoding found = FindEncoding(bytes, choice, binaryAsIs);
    return DecodeToUtf8(bytes.substr(found.markBytes), found.encoding);
}

struct DetectCase {
    const char* name;
    std::string_view bytes;
    TextEncoding encoding;
    std::size_t markBytes;
    bool notUtf8;
    std::string_view text;
};

const DetectCase kDetected[] = {
    {"ascii", "Anna\nBob\n", TextEncoding::Utf8, 0, false, "Anna\nBob\n"},
    {"utf8", "Ren\xC3\xA9\n", TextEncoding::Utf8, 0, false, "Ren\xC3\xA9\n"},
    {"utf8_mark_dropped", "\xEF\xBB\xBFRen\xC3\xA9\n", TextEncoding::Utf8, 3, false, "Ren\xC3\xA9\n"},
    {"latin1_e_acute", "Ren\xE9\r\nZo\xEB\n", TextEncoding::Windows1252, 0, true, "Ren\xC3\xA9\r\nZo\xC3\xAB\n"},
    {"windows1252_quotes_euro", "\x93hi\x94 \x80", TextEncoding::Windows1252, 0, true,
     "\xE2\x80\x9Chi\xE2\x80\x9D \xE2\x82\xAC"},
    {"unassigned_1252_bytes_as_c1", "\x81\x8D\x8F\x90\x9D", TextEncoding::Windows1252, 0, true,
     "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
    {"utf16le_mark",
     "\xFF\xFE"
     "A\0\xE9\0\n\0"sv,
     TextEncoding::Utf16Le, 2, false, "A\xC3\xA9\n"},
    {"utf16be_mark", "\xFE\xFF\0A\0\xE9\0\n"sv, TextEncoding::Utf16Be, 2, false, "A\xC3\xA9\n"},
    {"utf16le_surrogate_pair", "\xFF\xFE\x3D\xD8\x00\xDE"sv, TextEncoding::Utf16Le, 2, false, "\xF0\x9F\x98\x80"},
    // A binary file is not taken for Windows-1252: its bytes stay as they are.
    {"binary_kept",
     "\x7F"
     "ELF\x02\0\xFF\n"sv,
     TextEncoding::Utf8, 0, false,
     "\x7F"
     "ELF\x02\0\xFF\n"sv},
    {"empty", "", TextEncoding::Utf8, 0, false, ""},
};

void PrintTo(const DetectCase& c, std::ostream* os) { *os << c.name; }

class Detected : public ::testing::TestWithParam<DetectCase> {};

TEST_P(Detected, ReadsAsUtf8)
{
    const DetectCase& c = GetParam();
    const FoundEncoding found = FindEncoding(c.bytes, EncodingChoice::Detect, true);
    EXPECT_EQ(found.encoding, c.encoding);
    EXPECT_EQ(found.markBytes, c.markBytes);
    EXPECT_EQ(found.notUtf8, c.notUtf8);
    EXPECT_EQ(Read(c.bytes), c.text);
}

INSTANTIATE_TEST_SUITE_P(TextEncoding, Detected, ::testing::ValuesIn(kDetected),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextEncoding, BinaryAsTextFallsBackLikeAnyText)
{
    const std::string_view bytes = "a\0\xE9"sv;
    const FoundEncoding found = FindEncoding(bytes, EncodingChoice::Detect, false);
    EXPECT_EQ(found.encoding, TextEncoding::Windows1252);
    EXPECT_TRUE(found.notUtf8);
    EXPECT_EQ(Read(bytes, EncodingChoice::Detect, false), "a\0\xC3\xA9"sv);
}

TEST(TextEncoding, NamedEncodingWins)
{
    // UTF-8 keeps stray bytes; a mark is dropped only where it is the named
    // encoding's own.
    EXPECT_EQ(Read("\xEF\xBB\xBFRen\xE9", EncodingChoice::Utf8), "Ren\xE9");
    EXPECT_FALSE(FindEncoding("Ren\xE9", EncodingChoice::Utf8, true).notUtf8);
    EXPECT_EQ(Read("Ren\xC3\xA9", EncodingChoice::Windows1252), "Ren\xC3\x83\xC2\xA9");
    EXPECT_EQ(Read("\xEF\xBB\xBF", EncodingChoice::Windows1252), "\xC3\xAF\xC2\xBB\xC2\xBF");
    // UTF-16 without a mark is little-endian; a mark of either order is read.
    EXPECT_EQ(Read("h\0i\0"sv, EncodingChoice::Utf16), "hi");
    EXPECT_EQ(Read("\xFE\xFF\0h\0i"sv, EncodingChoice::Utf16), "hi");
    EXPECT_EQ(Read("\xFF\xFEh\0i\0"sv, EncodingChoice::Utf16), "hi");
}

TEST(TextEncoding, BrokenUtf16BecomesReplacementCharacters)
{
    const std::string replacement = "\xEF\xBF\xBD";
    EXPECT_EQ(DecodeToUtf8("\x3D\xD8"
                           "a\0"sv,
                           TextEncoding::Utf16Le),
              replacement + "a");  // high alone
    EXPECT_EQ(DecodeToUtf8("\x00\xDE"
                           "a\0"sv,
                           TextEncoding::Utf16Le),
              replacement + "a");                                                        // low alone
    EXPECT_EQ(DecodeToUtf8("a\0\x3D\xD8"sv, TextEncoding::Utf16Le), "a" + replacement);  // high at the end
    EXPECT_EQ(DecodeToUtf8("a\0b"sv, TextEncoding::Utf16Le), "a" + replacement);         // odd byte
    EXPECT_EQ(DecodeToUtf8("\0\0"sv, TextEncoding::Utf16Le), "\0"sv);
    EXPECT_EQ(DecodeToUtf8("\xFF\xFF"sv, TextEncoding::Utf16Be), "\xEF\xBF\xBF");
}

TEST(TextEncoding, Utf8SequencesAtTheirBounds)
{
    const struct {
        std::string_view bytes;
        std::size_t length;
    } cases[] = {
        {"a", 1},
        {"\x7F", 1},
        {"\xC2\x80", 2},
        {"\xDF\xBF", 2},
        {"\xE0\xA0\x80", 3},
        {"\xED\x9F\xBF", 3},
        {"\xEE\x80\x80", 3},
        {"\xEF\xBF\xBF", 3},
        {"\xF0\x90\x80\x80", 4},
        {"\xF4\x8F\xBF\xBF", 4},
        {"", 0},
        {"\x80", 0},              // continuation alone
        {"\xC0\xAF", 0},          // overlong
        {"\xC1\xBF", 0},          // overlong
        {"\xE0\x9F\xBF", 0},      // overlong
        {"\xED\xA0\x80", 0},      // surrogate
        {"\xF0\x8F\xBF\xBF", 0},  // overlong
        {"\xF4\x90\x80\x80", 0},  // past U+10FFFF
        {"\xF5\x80\x80\x80", 0},
        {"\xFF", 0},
        {"\xC3", 0},  // cut short
        {"\xE2\x82", 0},
        {"\xE2\x28\xA1", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8SequenceLength(c.bytes), c.length) << ::testing::PrintToString(c.bytes);
}

TEST(TextEncoding, ValidUtf8WhereverTheBadByteFalls)
{
    // A bad byte at every place in and after the eight-byte steps.
    const std::string ascii(40, 'a');
    EXPECT_TRUE(IsValidUtf8(ascii));
    for (std::size_t at = 0; at < ascii.size(); ++at) {
        std::string text = ascii;
        text[at] = '\xE9';
        EXPECT_FALSE(IsValidUtf8(text)) << at;
        text.replace(at, 1, "\xC3\xA9");
        EXPECT_TRUE(IsValidUtf8(text)) << at;
    }
}

TEST(TextEncoding, Windows1252WhereverTheLetterFalls)
{
    // Before, inside and after the eight-byte steps over ASCII.
    const std::string ascii(40, 'a');
    for (std::size_t at = 0; at < ascii.size(); ++at) {
        std::string bytes = ascii;
        bytes[at] = '\xE9';
        std::string utf8 = ascii;
        utf8.replace(at, 1, "\xC3\xA9");
        EXPECT_EQ(DecodeToUtf8(bytes, TextEncoding::Windows1252), utf8) << at;
    }
    EXPECT_EQ(DecodeToUtf8("\x80\x9F\xA0\xFF", TextEncoding::Windows1252), "\xE2\x82\xAC\xC5\xB8\xC2\xA0\xC3\xBF");
}

TEST(TextEncoding, NulBytes)
{
    EXPECT_FALSE(HoldsNul("Anna\n"));
    EXPECT_TRUE(HoldsNul("An\0na"sv));
    EXPECT_FALSE(HoldsNul(""));
    // An empty file's text may point at nothing.
    EXPECT_FALSE(HoldsNul(std::string_view()));
    EXPECT_EQ(DecodeToUtf8(std::string_view(), TextEncoding::Windows1252), "");
    EXPECT_EQ(DecodeToUtf8(std::string_view(), TextEncoding::Utf16Le), "");
}

}  // namespace
}  // namespace vowlix
