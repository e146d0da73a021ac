// The text model: decoding characters, upper-casing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/text.h"
#include "tests/puzzle/escaped.h"

namespace vowlix {
namespace {

// The character expected for a byte that belongs to no valid sequence. The byte's value is kept in
// it, so 0xFF and 0xFE stay distinguishable after decoding.
constexpr Char Bad(unsigned byte) { return kInvalidByte + byte; }

struct Decoding {
    // A std::string, because one case contains a zero byte and needs its explicit length of 5.
    std::string text;
    std::vector<Char> chars;
};

// Prints the input escaped, since many cases are not valid UTF-8 and would garble the test output.
void PrintTo(const Decoding& d, std::ostream* os) { *os << '"' << Escaped(d.text) << '"'; }

class Decode : public testing::TestWithParam<Decoding> {};

TEST_P(Decode, ReadsEveryByteIntoOneCharacter)
{
    const Decoding& d = GetParam();
    std::vector<Char> chars;
    // The loop has no step of its own: NextChar must move pos past what it read, by one byte for
    // an invalid one and by the whole sequence otherwise.
    for (std::size_t pos = 0; pos < d.text.size();) chars.push_back(NextChar(d.text, pos));
    EXPECT_EQ(chars, d.chars);
}

// Covers sequences of one to four bytes, up to the last code point. U+FFFD, when really present in
// the text, decodes to itself and not to an invalid-byte character.
INSTANTIATE_TEST_SUITE_P(Utf8, Decode,
                         testing::Values(Decoding{"", {}},
                                         Decoding{std::string("a\0 ~\x7F", 5), {'a', 0, ' ', '~', 0x7F}},
                                         Decoding{"\xC3\xA9", {0xE9}}, Decoding{"\xE2\x82\xAC", {0x20AC}},
                                         Decoding{"\xF0\x9F\x98\x80", {0x1F600}},
                                         Decoding{"\xF4\x8F\xBF\xBF", {0x10FFFF}}, Decoding{"\xEF\xBF\xBD", {0xFFFD}}));

// A broken sequence gives one character per byte, and reading resumes right after the bad byte: C3
// 41 C3 A9 becomes Bad(0xC3), 'A', 0xE9. Some literals are split because a hex escape would
// otherwise swallow a following A or a as another digit.
INSTANTIATE_TEST_SUITE_P(InvalidBytes, Decode,
                         testing::Values(Decoding{"\x80", {Bad(0x80)}}, Decoding{"\xFF\xFE", {Bad(0xFF), Bad(0xFE)}},
                                         // Overlong forms.
                                         Decoding{"\xC0\xAF", {Bad(0xC0), Bad(0xAF)}},
                                         Decoding{"\xC1\xBF", {Bad(0xC1), Bad(0xBF)}},
                                         Decoding{"\xE0\x80\xAF", {Bad(0xE0), Bad(0x80), Bad(0xAF)}},
                                         Decoding{"\xF0\x8F\xBF\xBF", {Bad(0xF0), Bad(0x8F), Bad(0xBF), Bad(0xBF)}},
                                         // Surrogates and code points past U+10FFFF.
                                         Decoding{"\xED\xA0\x80", {Bad(0xED), Bad(0xA0), Bad(0x80)}},
                                         Decoding{"\xF4\x90\x80\x80", {Bad(0xF4), Bad(0x90), Bad(0x80), Bad(0x80)}},
                                         Decoding{"\xF5\x80", {Bad(0xF5), Bad(0x80)}},
                                         // Cut short, at the end or by a byte that does not continue it.
                                         Decoding{"\xE2\x82", {Bad(0xE2), Bad(0x82)}},
                                         Decoding{"\xF0\x9F\x98", {Bad(0xF0), Bad(0x9F), Bad(0x98)}},
                                         Decoding{"\xC3"
                                                  "A\xC3\xA9",
                                                  {Bad(0xC3), 'A', 0xE9}},
                                         Decoding{"\xE2\x82"
                                                  "a",
                                                  {Bad(0xE2), Bad(0x82), 'a'}}));

// The backquote and the opening brace are the direct neighbours of a and z, so they catch a range
// that is off by one.
TEST(UpperCasing, ChangesOnlyAToZ)
{
    EXPECT_EQ(UpperCased("abc xyz AZ `{@[ 09"), "ABC XYZ AZ `{@[ 09");
    EXPECT_EQ(UpperCased("caf\xC3\xA9 \xFF"), "CAF\xC3\xA9 \xFF");
    EXPECT_EQ(UpperCased(""), "");
    EXPECT_EQ(UpperChar('a'), Char{'A'});
    EXPECT_EQ(UpperChar('z'), Char{'Z'});
    EXPECT_EQ(UpperChar('`'), Char{'`'});
    EXPECT_EQ(UpperChar('{'), Char{'{'});
    EXPECT_EQ(UpperChar(0xE9), Char{0xE9});
    // An invalid-byte character is not a letter, even when the byte in it is that of 'a'.
    EXPECT_EQ(UpperChar(Bad('a')), Bad('a'));
}

}  // namespace
}  // namespace vowlix
