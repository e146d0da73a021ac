// The list files' texts, made from data/lists/ when the build is set up
// (list_texts.cpp in the build folder).
#pragma once

#include <span>
#include <string_view>

namespace vowlix::features {

std::span<const std::string_view> ListTexts();

}  // namespace vowlix::features
