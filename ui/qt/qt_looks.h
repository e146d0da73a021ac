// The declared fonts and colours as Qt sees them.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

#include "ui/layout_types.h"

namespace vowlix {

// Lets the fonts the layout names stand in for fonts the desktop lacks:
// "MS Sans Serif" is drawn with Liberation Sans, as Arial is by fontconfig.
void InstallFontSubstitutes();

// The font at its declared character height, in device-independent pixels
// so that Qt scales it with the screen's density.
QFont ToQFont(const FontSpec& font);

// A fixed or system colour; `inherited` stands for the parent's colour.
QColor ToQColor(const Colour& colour, const QPalette& palette, const QColor& inherited);

}  // namespace vowlix
