// Fills a fixed text format: each %d takes the next number in decimal and
// each %s the next text as it stands, whatever bytes it holds (NULs too).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace vowlix {

using FormatArg = std::variant<std::int64_t, std::string_view>;

// Arguments are taken in order; a directive with no argument left, or of
// the other kind, is copied as it stands.
std::string FormatText(std::string_view format, std::initializer_list<FormatArg> args);

}  // namespace vowlix
