// Texts as JSON strings.
#pragma once

#include <string>
#include <string_view>

namespace vowlix::search {

// `text` as a JSON string, quotes included: '"', '\' and control characters
// escaped, valid UTF-8 kept, every byte outside valid UTF-8 as U+FFFD.
std::string JsonString(std::string_view text);

}  // namespace vowlix::search
