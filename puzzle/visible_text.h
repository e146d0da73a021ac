// Text as a person reads it on a terminal: what a phrase or a file name
// holds that would move the cursor or vanish is shown as an escape instead.
#pragma once

#include <string>
#include <string_view>

namespace vowlix {

// `text` with its control characters shown: CR as \r, LF as \n, TAB as \t,
// NUL as \0, the other C0 controls and DEL as \xNN, the C1 controls
// (U+0080-U+009F) as \uNNNN, and a byte that is not part of valid UTF-8 as
// \xNN. Everything else, backslashes too, is as it was.
std::string VisibleText(std::string_view text);

}  // namespace vowlix
