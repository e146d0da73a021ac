// Settings of the link along the bottom edge: the maker's notice and the
// address a click opens. Replace both here to point the link elsewhere.
#pragma once

#include <string_view>

namespace vowlix {

inline constexpr std::string_view kLinkText = "Vowlix, made by the Vowlix makers: https://example.org/vowlix";
inline constexpr std::string_view kLinkAddress = "https://example.org/vowlix";

}  // namespace vowlix
