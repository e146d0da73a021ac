// The unit table of the program, in start-up order.
#include "app/unit_table.h"

#include <array>

#include "dict/udict.h"

namespace vowlix {
namespace {

constexpr std::array kUnits{
    Unit{.name = "UDict", .start = UDictStart, .finish = UDictEnd},  // Dic1, then Dic2; never freed
    Unit{.name = "U_Vowlix"},                                        // the main unit: TForm1; its steps do nothing
};

}  // namespace

std::span<const Unit> ProgramUnits() { return kUnits; }

}  // namespace vowlix
