// The formatter behind the report lines.
#include <gtest/gtest.h>

#include <string>

#include "puzzle/format_text.h"

namespace vowlix {
namespace {

TEST(FormatText, FillsNumbersAndTextsInOrder)
{
    EXPECT_EQ(FormatText("rule %d, set %d (%s)", {std::int64_t{1}, std::int64_t{-20}, "to do"}),
              "rule 1, set -20 (to do)");
    // The lowest 64-bit value has no positive counterpart, so negating it before printing would
    // overflow.
    EXPECT_EQ(FormatText("%d", {std::int64_t{INT64_MIN}}), "-9223372036854775808");
    // The explicit length keeps the bytes after the NUL; the argument's own %d must stay text.
    const std::string bytes("a\0%d\xFF", 5);
    EXPECT_EQ(FormatText("(%s)", {std::string_view(bytes)}), "(" + bytes + ")");
}

TEST(FormatText, CopiesDirectivesItCannotFill)
{
    EXPECT_EQ(FormatText("%d %s", {}), "%d %s");
    EXPECT_EQ(FormatText("%d %d", {std::int64_t{3}}), "3 %d");
    // An integer does not fill %s, so the directive stays.
    EXPECT_EQ(FormatText("%s", {std::int64_t{3}}), "%s");
    EXPECT_EQ(FormatText("100% %x %", {std::int64_t{3}}), "100% %x %");
}

}  // namespace
}  // namespace vowlix
