// The program's units: a start-up step and an end step each, in start-up
// order (a unit starts after the units it uses).
#pragma once

#include <span>
#include <string_view>

namespace vowlix {

using UnitStep = void (*)();

struct Unit {
    std::string_view name;
    UnitStep start = nullptr;   // nullptr: the unit's start-up does nothing
    UnitStep finish = nullptr;  // nullptr: its end does nothing
};

// The units of this program, in start-up order.
std::span<const Unit> ProgramUnits();

}  // namespace vowlix
