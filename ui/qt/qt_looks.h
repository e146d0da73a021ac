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

// ContrastRatio of ui/colour_rules.h for two Qt colours.
double ContrastRatio(const QColor& one, const QColor& other);

}  // namespace vowlix
