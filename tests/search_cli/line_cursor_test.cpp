// LineCursor gives the very lines BoxLines gives, in any order of asking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/search/line_cursor.h"
#include "puzzle/box_lines.h"

namespace vowlix::search {
namespace {

using namespace std::string_literals;

const std::string kTexts[] = {
    "", "\n", "a", "a\n", "a\r\n", "a\r", "\r\n\r\n", "a\nb", "a\r\nb\r\n", "a\r\rb\n\nc\r", "\n\nx\n", "a\0b\nc"s,
};

TEST(LineCursor, GivesTheLinesBoxLinesGives)
{
    for (const std::string& text : kTexts) {
        const std::vector<std::string_view> lines = BoxLines(text);
        LineCursor cursor(text);
        for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(cursor.At(i), lines[i]) << i << " of " << text;
        // Past the end, then backwards, then forwards again.
        EXPECT_EQ(cursor.At(lines.size() + 1), "") << text;
        EXPECT_EQ(cursor.At(lines.size() + 2), "") << text;
        for (std::size_t i = lines.size(); i-- > 0;) EXPECT_EQ(cursor.At(i), lines[i]) << i << " of " << text;
        for (std::size_t i = 0; i < lines.size(); i += 2) EXPECT_EQ(cursor.At(i), lines[i]) << i << " of " << text;
    }
}

}  // namespace
}  // namespace vowlix::search
