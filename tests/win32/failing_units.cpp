// Unit table of a test build of Vowlix.exe whose second unit fails to start.
#include <array>
#include <stdexcept>

#include "app/unit_table.h"

namespace vowlix {
namespace {

void StartBroken() { throw std::runtime_error("the settings could not be read"); }

constexpr std::array kUnits{
    Unit{.name = "UFirst"},
    Unit{.name = "UBroken", .start = StartBroken},
    Unit{.name = "U_Vowlix"},
};

}  // namespace

std::span<const Unit> ProgramUnits() { return kUnits; }

}  // namespace vowlix
