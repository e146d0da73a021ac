// What --help and --version print.
#pragma once

#include <string>
#include <string_view>

#include "app/search/option_table.h"

namespace vowlix::search {

// How an option is written where it is described: "--left FILE",
// "-h, --help".
std::string OptionUsage(const OptionSpec& option);

// The help, its option list made from kOptions.
std::string HelpText();

inline constexpr std::string_view kVersionText = "vowlix-search (Vowlix) " VOWLIX_VERSION "\n";

}  // namespace vowlix::search
