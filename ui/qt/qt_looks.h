// The declared fonts and colours as Qt sees them.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

#include "ui/layout_types.h"

namespace vowlix {

// Names the faces that stand in for the declared ones where the desktop
// lacks them: metric-compatible faces (Liberation Sans, Arimo) first, then
// ordinary sans-serif ones.
void InstallFontSubstitutes();

// The font at its declared character height times `scale`, in
// device-independent pixels so that Qt scales it with the screen's density.
QFont ToQFont(const FontSpec& font, double scale = 1.0);

// A fixed or system colour; `inherited` stands for the parent's colour.
QColor ToQColor(const Colour& colour, const QPalette& palette, const QColor& inherited);

// A system colour's value in the default scheme the layout was drawn with,
// whatever the desktop's theme says.
QColor DefaultSchemeColour(SystemColour role);

// The contrast ratio of two colours, from 1 (alike) to 21 (black on
// white), by their relative luminance.
double ContrastRatio(const QColor& one, const QColor& other);

}  // namespace vowlix
