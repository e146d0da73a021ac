// What a person reads of a phrase or a name: every control character and
// stray byte as an escape, the rest as it was.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "puzzle/visible_text.h"

namespace vowlix {
namespace {

using namespace std::string_view_literals;

TEST(VisibleText, ControlCharactersAndStrayBytesAsEscapes)
{
    const struct {
        std::string_view text;
        std::string_view shown;
    } cases[] = {
        {"Demi Lovato", "Demi Lovato"},
        {"", ""},
        {"Ann\ra", "Ann\\ra"},
        {"a\tb\nc", "a\\tb\\nc"},
        {"a\0b"sv, "a\\0b"},
        {"\x1B[2J\x07\x7F\x01\x1F", "\\x1B[2J\\x07\\x7F\\x01\\x1F"},
        // C1 controls are UTF-8 too: a terminal may act on them.
        {"\xC2\x85\xC2\x9B"
         "x\xC2\x9F",
         "\\u0085\\u009Bx\\u009F"},
        // Letters of any script stay, the first after the C1 range too.
        {"Ren\xC3\xA9 \xC2\xA0\xE2\x82\xAC\xF0\x9F\x98\x80", "Ren\xC3\xA9 \xC2\xA0\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {"Ren\xE9\xC3", "Ren\\xE9\\xC3"},
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},
        {"C:\\lists\\a.txt", "C:\\lists\\a.txt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VisibleText(c.text), c.shown) << ::testing::PrintToString(std::string(c.text));
    }
}

}  // namespace
}  // namespace vowlix
