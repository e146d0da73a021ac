// GDI fonts and brushes for the declared looks, made once per window at its
// screen density.
#pragma once

#include <windows.h>

#include <map>
#include <string_view>
#include <tuple>

#include "ui/layout_types.h"

namespace vowlix::win32 {

// A length of the 96-dpi layout on a screen of `dpi`.
inline int Scaled(int length, int dpi) { return MulDiv(length, dpi, 96); }

// The desktop's colour for a role, or the RGB value.
COLORREF ColourRef(const Colour& colour);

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
