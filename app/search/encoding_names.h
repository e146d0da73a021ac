// --encoding's values: the encodings a word list may be read in.
#pragma once

#include <string_view>

#include "platform/text_encoding.h"

namespace vowlix::search {

struct EncodingName {
    std::string_view name;  // as --encoding takes it, in any case
    EncodingChoice choice;
};

inline constexpr EncodingName kEncodingNames[] = {
    {"utf-8", EncodingChoice::Utf8},
    {"windows-1252", EncodingChoice::Windows1252},
    {"utf-16", EncodingChoice::Utf16},
};

}  // namespace vowlix::search
