// Fonts at the screen's density and solid brushes, kept for the window's
// lifetime.
#include "ui/win32/looks.h"

#include "platform/win32/utf16.h"
#include "ui/colour_rules.h"

namespace vowlix::win32 {

COLORREF ColourRef(const Colour& colour)
{
    if (colour.source == Colour::Source::Rgb) return RGB(colour.red, colour.green, colour.blue);
    switch (colour.role) {
        case SystemColour::BtnFace:
            return GetSysColor(COLOR_BTNFACE);
        case SystemColour::Window:
            return GetSysColor(COLOR_WINDOW);
        case SystemColour::WindowText:
            return GetSysColor(COLOR_WINDOWTEXT);
    }
    return GetSysColor(COLOR_WINDOWTEXT);
}

bool HighContrastOn()
{
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof(contrast);
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(contrast), &contrast, 0) &&
        (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

namespace {

Colour AsRgb(COLORREF colour) { return Rgb(GetRValue(colour), GetGValue(colour), GetBValue(colour)); }

// The system's text colour for a system background: button text on the
// face of buttons and dialogs, window text on text boxes and lists.
COLORREF SystemTextOn(SystemColour background)
{
    return GetSysColor(background == SystemColour::BtnFace ? COLOR_BTNTEXT : COLOR_WINDOWTEXT);
}

// The first of `colours` readable on `background`, else the last.
template <std::size_t N>
COLORREF FirstReadable(const COLORREF (&colours)[N], COLORREF background)
{
    for (const COLORREF colour : colours) {
        if (ContrastRatio(AsRgb(colour), AsRgb(background)) >= kReadableContrast) return colour;
    }
    return colours[N - 1];
}

}  // namespace

DrawColours ColoursOf(const ControlSpec& row, bool highContrast)
{
    const Colour background = BackgroundOf(row);
    const Colour text = FontOf(row).colour;
    const bool link = text.source == Colour::Source::Rgb;
    if (highContrast) {
        // A fixed background stands for a text box's own colour.
        const SystemColour role = background.source == Colour::Source::System ? background.role : SystemColour::Window;
        return {link ? GetSysColor(COLOR_HOTLIGHT) : SystemTextOn(role), ColourRef(SystemColourOf(role))};
    }
    const COLORREF drawnOn = ColourRef(background);
    if (background.source == Colour::Source::Rgb) {
        return {ColourRef(text.source == Colour::Source::System ? DefaultSchemeColour(text.role) : text), drawnOn};
    }
    const COLORREF systemText = SystemTextOn(background.role);
    if (link) return {FirstReadable({ColourRef(text), GetSysColor(COLOR_HOTLIGHT), systemText}, drawnOn), drawnOn};
    return {systemText, drawnOn};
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
