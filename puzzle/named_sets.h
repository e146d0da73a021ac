// The letter sets puzzle setters use, each with its name, in the order
// discovery tries and reports them.
#pragma once

#include <span>
#include <string_view>

namespace vowlix {

struct NamedSet {
    std::string_view name;
    std::string_view letters;  // capitals, in alphabetical order
};

std::span<const NamedSet> NamedSets();

}  // namespace vowlix
