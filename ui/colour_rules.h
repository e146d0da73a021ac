// Which colour a text takes on its background: readable whatever the theme.
#pragma once

#include "ui/layout_types.h"

namespace vowlix {

// The least contrast a text keeps against its background (WCAG's AA level).
inline constexpr double kReadableContrast = 4.5;

// A system colour's value in the default scheme the layout was drawn with,
// whatever the desktop's theme says.
Colour DefaultSchemeColour(SystemColour role);

// The contrast ratio of two RGB colours, from 1 (alike) to 21 (black on
// white), by their relative luminance.
double ContrastRatio(const Colour& one, const Colour& other);

}  // namespace vowlix
