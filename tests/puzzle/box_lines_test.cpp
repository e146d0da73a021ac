// Splitting a box's text into the lines the search reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/box_lines.h"
#include "tests/puzzle/escaped.h"

namespace vowlix {
namespace {

struct Split {
    std::string text;
    std::vector<std::string> lines;
};

void PrintTo(const Split& s, std::ostream* os) { *os << '"' << Escaped(s.text) << '"'; }

class BoxLinesSplit : public testing::TestWithParam<Split> {};

TEST_P(BoxLinesSplit, GivesTheLinesInOrder)
{
    const Split& s = GetParam();
    const std::vector<std::string_view> views = BoxLines(s.text);
    EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()), s.lines);
}

INSTANTIATE_TEST_SUITE_P(LineBreaks, BoxLinesSplit,
                         testing::Values(Split{"", {}}, Split{"a", {"a"}}, Split{"a\n", {"a"}},
                                         Split{"a\nb", {"a", "b"}}, Split{"a\r\nb\r\n", {"a", "b"}},
                                         Split{"a\nb\r\nc", {"a", "b", "c"}},
                                         // Only the last line break is dropped; every other empty line counts.
                                         Split{"\n", {""}}, Split{"\n\n", {"", ""}}, Split{"\r\n", {""}},
                                         Split{"a\n\nb\n\n", {"a", "", "b", ""}}, Split{"\na", {"", "a"}},
                                         // A CR that is not followed by LF belongs to its line.
                                         Split{"a\rb", {"a\rb"}}, Split{"a\r", {"a\r"}},
                                         Split{"a\r\r\nb", {"a\r", "b"}}, Split{"\r", {"\r"}},
                                         // Any bytes stay as they are.
                                         Split{std::string("\0 \xFF\n\t", 5), {std::string("\0 \xFF", 3), "\t"}}));

TEST(BoxLinesViews, PointIntoTheText)
{
    const std::string text = "to do\npony\n";
    const auto lines = BoxLines(text);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].data(), text.data());
    EXPECT_EQ(lines[1].data(), text.data() + 6);
}

}  // namespace
}  // namespace vowlix
