// Default-scheme colours and the contrast ratio of two colours.
#include "ui/colour_rules.h"

#include <algorithm>
#include <cmath>

namespace vowlix {
namespace {

// Undoes the sRGB curve: 0 stays 0, 255 becomes 1.
double Linear(std::uint8_t channel)
{
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double Luminance(const Colour& colour)
{
    return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) + 0.0722 * Linear(colour.blue);
}

}  // namespace

Colour DefaultSchemeColour(SystemColour role)
{
    switch (role) {
        case SystemColour::BtnFace:
            return Rgb(240, 240, 240);
        case SystemColour::Window:
            return Rgb(255, 255, 255);
        case SystemColour::WindowText:
            break;
    }
    // A value outside the enumeration ends up here too, as black.
    return Rgb(0, 0, 0);
}

// Reads the RGB fields alone: a colour given by role must be resolved first, or it counts as
// black.
double ContrastRatio(const Colour& one, const Colour& other)
{
    const double a = Luminance(one);
    const double b = Luminance(other);
    // White on black: 1.05 / 0.05 = 21; the 0.05 keeps the divisor above zero.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace vowlix
