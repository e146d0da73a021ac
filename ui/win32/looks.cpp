// Fonts at the screen's density and solid brushes, kept for the window's
// lifetime.
#include "ui/win32/looks.h"

#include "platform/win32/utf16.h"

namespace vowlix::win32 {

COLORREF ColourRef(const Colour& colour)
{
    if (colour.source == Colour::Source::Rgb) return RGB(colour.red, colour.green, colour.blue);
    switch (colour.role) {
    case SystemColour::BtnFace: return GetSysColor(COLOR_BTNFACE);
    case SystemColour::Window: return GetSysColor(COLOR_WINDOW);
    case SystemColour::WindowText: return GetSysColor(COLOR_WINDOWTEXT);
    }
    return GetSysColor(COLOR_WINDOWTEXT);
}

Looks::~Looks()
{
    for (const auto& [key, font] : fonts_) DeleteObject(font);
    for (const auto& [key, brush] : brushes_) DeleteObject(brush);
}

HFONT Looks::Font(const FontSpec& wanted)
{
    const FontKey key{wanted.family, wanted.pixelHeight, wanted.bold, wanted.underline};
    if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    LOGFONTW font{};
    // A negative height asks for the character height, without leading.
    font.lfHeight = -Scaled(wanted.pixelHeight, dpi_);
    font.lfWeight = wanted.bold ? FW_BOLD : FW_NORMAL;
    font.lfUnderline = wanted.underline ? TRUE : FALSE;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = DEFAULT_QUALITY;
    const std::wstring family = Utf16(wanted.family);
    family.copy(font.lfFaceName, LF_FACESIZE - 1);
    const HFONT created = CreateFontIndirectW(&font);
    fonts_.emplace(key, created);
    return created;
}

HBRUSH Looks::Brush(COLORREF colour)
{
    if (const auto found = brushes_.find(colour); found != brushes_.end()) return found->second;
    const HBRUSH created = CreateSolidBrush(colour);
    brushes_.emplace(colour, created);
    return created;
}

}  // namespace vowlix::win32
