// What a message box shows of a long text: whole within the limits, else cut
// at a character with the mark after it.
#include "platform/notice_text.h"

#include <gtest/gtest.h>

#include <string>

namespace vowlix {
namespace {

// Checks where NoticeText cuts a text that exceeds its limits on characters, lines or unbroken
// run, and that the mark follows the cut. A table with tiny limits pins down the counting, and a
// second test applies the default limits to very large texts. The mark comes on top of the limits
// and is not counted in them.
const std::string kMark(kNoticeGoesOn);

struct Case {
    const char* what;
    std::string text;
    NoticeLimits limits;
    std::string shown;
};

TEST(NoticeText, CutsAtTheFirstLimitReached)
{
    const NoticeLimits small{.characters = 8, .lines = 2, .unbrokenRun = 5};
    // In "abcde\r\nab" the CR LF counts as one character, so 5 + 1 + 2 gives exactly 8, with 2
    // lines and a run of 5. When the cut falls just after a line break, as in "abcd\rxyz" with 5
    // characters, the break is dropped too.
    const Case cases[] = {
        {"short text whole", "ab cd\rx", small, "ab cd\rx"},
        {"empty text whole", "", small, ""},
        {"exactly at every limit", "abcde\r\nab", small, "abcde\r\nab"},
        {"too many characters", "ab cd ef gh", small, "ab cd ef" + kMark},
        {"too many lines", "a\rb\rc", small, "a\rb" + kMark},
        {"CR LF is one break", "a\r\nb\r\nc", small, "a\r\nb" + kMark},
        {"run without a blank", "abcdefgh", small, "abcde" + kMark},
        {"a tab ends a run", "abcd\tabcd", small, "abcd\tabc" + kMark},
        {"mark stays on the last line", "abcd\rxyz", NoticeLimits{.characters = 5, .lines = 9, .unbrokenRun = 9},
         "abcd" + kMark},
        {"two-byte letters count once", "\xC3\xA9\xC3\xA9\xC3\xA9",
         NoticeLimits{.characters = 2, .lines = 9, .unbrokenRun = 9}, "\xC3\xA9\xC3\xA9" + kMark},
        {"a four-byte letter stays whole",
         "a\xF0\x9F\x99\x82"
         "b",
         NoticeLimits{.characters = 2, .lines = 9, .unbrokenRun = 9}, "a\xF0\x9F\x99\x82" + kMark},
        {"invalid bytes count one each", "\xFF\xC3\xE2\x80",
         NoticeLimits{.characters = 2, .lines = 9, .unbrokenRun = 9}, "\xFF\xC3" + kMark},
        {"truncated sequence is bytes", "\xE2\x80", NoticeLimits{.characters = 1, .lines = 9, .unbrokenRun = 9},
         "\xE2" + kMark},
    };
    // The description is streamed so that a failure names its row.
    for (const Case& c : cases) EXPECT_EQ(NoticeText(c.text, c.limits), c.shown) << c.what;
}

TEST(NoticeText, TenMegabytePhraseIsCutToTheDefaultLimits)
{
    const std::string head = "Solution!!\rRule 2 with letter set 2, word ";
    std::string spaced = head;
    std::string unbroken = head;
    while (spaced.size() < 10'000'000) spaced += "Demi Lovat\xC3\xB6 ";
    // One run of ten million letters, which reaches the run limit, while the other text has blanks
    // throughout.
    unbroken.append(10'000'000, 'a');
    const NoticeLimits limits;
    for (const std::string& text : {spaced, unbroken}) {
        const std::string shown = NoticeText(text);
        // A UTF-8 character takes at most four bytes, which bounds the size in bytes.
        ASSERT_LT(shown.size(), limits.characters * 4);
        EXPECT_EQ(shown.substr(0, head.size()), head);
        EXPECT_EQ(shown.substr(shown.size() - kMark.size()), kMark);
        // What precedes the mark is the text's own beginning.
        EXPECT_EQ(text.compare(0, shown.size() - kMark.size(), shown, 0, shown.size() - kMark.size()), 0);
    }
    // The head ends in a blank, so the run starts with the first added letter; each is one byte,
    // so the run limit equals the bytes kept.
    EXPECT_EQ(NoticeText(unbroken).size(), head.size() + limits.unbrokenRun + kMark.size());
}

}  // namespace
}  // namespace vowlix
