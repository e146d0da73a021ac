// The part of a long text that a message box shows.
//
// Laying out a text costs time in proportion to its length, and a box must
// fit on the screen: so a box shows a text whole only while it keeps within
// a few limits, and otherwise the text up to the first character beyond them,
// followed by a mark that it goes on. Both toolkits cut the same way.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vowlix {

struct NoticeLimits {
    std::size_t characters = 1000;  // in all
    std::size_t lines = 20;         // a CR, an LF or a CR LF ends a line
    std::size_t unbrokenRun = 60;   // characters without a blank, tab or line break
};

// What follows the shown part of a cut text.
inline constexpr std::string_view kNoticeGoesOn = "\xE2\x80\xA6";  // U+2026 HORIZONTAL ELLIPSIS

// `text` whole when it keeps within `limits`; else its longest beginning
// that keeps within them, then kNoticeGoesOn. A cut never splits a UTF-8
// character or a CR LF, and a line break before the cut is dropped so the
// mark stands at the end of the last line shown. A byte that is not part of
// valid UTF-8 counts as one character.
std::string NoticeText(std::string_view text, const NoticeLimits& limits = {});

}  // namespace vowlix
