// GDI fonts and brushes for the declared looks, made once per window at its
// screen density, and the colours each control is drawn in.
#pragma once

#include <windows.h>

#include <map>
#include <string_view>
#include <tuple>

#include "ui/form1_layout.h"
#include "ui/layout_types.h"

namespace vowlix::win32 {

// A length of the 96-dpi layout on a screen of `dpi`.
inline int Scaled(int length, int dpi) { return MulDiv(length, dpi, 96); }

// The desktop's colour for a role, or the RGB value.
COLORREF ColourRef(const Colour& colour);

// Whether the user has asked for high contrast (SPI_GETHIGHCONTRAST).
bool HighContrastOn();

struct DrawColours {
    COLORREF text;
    COLORREF background;
};

// The colours `row` is drawn in on the desktop as it is now. A background
// the layout fixes keeps the dark text it was designed with, whatever the
// system's text colour; a background that follows the system takes the
// system's text for it. The link keeps its blue while that is readable on
// its strip, else the system's link colour. With `highContrast` (as
// HighContrastOn says), every control takes the system's colours.
DrawColours ColoursOf(const ControlSpec& row, bool highContrast);

class Looks {
public:
    explicit Looks(int dpi) : dpi_(dpi) {}
    ~Looks();
    Looks(const Looks&) = delete;
    Looks& operator=(const Looks&) = delete;

    // Shared by every control that asks for the same font or colour.
    HFONT Font(const FontSpec& wanted);
    HBRUSH Brush(COLORREF colour);

private:
    using FontKey = std::tuple<std::string_view, int, bool, bool>;
    int dpi_;
    std::map<FontKey, HFONT> fonts_;
    std::map<COLORREF, HBRUSH> brushes_;
};

}  // namespace vowlix::win32
