// The vocabulary of a declared window layout: bounds, anchors, colours, fonts.
//
// Plain data with no toolkit behind it, so that each front end builds the
// same window from the same table. Pixel numbers are for a 96-dpi screen;
// the toolkit scales them on a screen of another density.
#pragma once

#include <cstdint>
#include <string_view>

namespace vowlix {

struct Size {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const Size&, const Size&) = default;
};

struct Point {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(const Point&, const Point&) = default;
};

// Left, top, width and height, relative to the parent's client origin.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    constexpr int Right() const { return left + width; }
    constexpr int Bottom() const { return top + height; }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Edges of the parent a control keeps its distance to. A control anchored
// to both opposite edges grows and shrinks with its parent.
enum Anchor : std::uint8_t {
    kAnchorLeft = 1,
    kAnchorTop = 2,
    kAnchorRight = 4,
    kAnchorBottom = 8,
};
using Anchors = std::uint8_t;
inline constexpr Anchors kAnchorsFixed = kAnchorLeft | kAnchorTop;
inline constexpr Anchors kAnchorsAllEdges = kAnchorLeft | kAnchorTop | kAnchorRight | kAnchorBottom;

// Docking: a docked control spans its parent's width (Bottom) or takes what
// the docked controls leave of the parent (Client); anchors then play no part.
enum class Align : std::uint8_t { None, Bottom, Client };

// The system's colours, by role, as each desktop defines them.
enum class SystemColour : std::uint8_t {
    BtnFace,     // face of buttons and dialogs
    Window,      // background of text boxes and lists
    WindowText,  // text on those
};

struct Colour {
    enum class Source : std::uint8_t { Parent, System, Rgb };
    Source source = Source::Parent;
    SystemColour role = SystemColour::BtnFace;
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

constexpr Colour ParentColour() { return {}; }
constexpr Colour SystemColourOf(SystemColour role) { return {.source = Colour::Source::System, .role = role}; }
constexpr Colour Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return {.source = Colour::Source::Rgb, .red = r, .green = g, .blue = b};
}

inline constexpr Colour kBtnFace = SystemColourOf(SystemColour::BtnFace);
inline constexpr Colour kWindowColour = SystemColourOf(SystemColour::Window);
inline constexpr Colour kWindowText = SystemColourOf(SystemColour::WindowText);
inline constexpr Colour kMoneyGreen = Rgb(192, 220, 192);
inline constexpr Colour kPaleYellow = Rgb(255, 255, 221);
inline constexpr Colour kBlue = Rgb(0, 0, 255);

struct FontSpec {
    std::string_view family = {};
    int pixelHeight = 0;  // character height at 96 dpi, without leading
    bool bold = false;
    bool underline = false;
    Colour colour = kWindowText;
};

enum class ScrollBars : std::uint8_t {
    None,
    Vertical,            // always shown
    VerticalWhenNeeded,  // only when the content does not fit
};

enum class TextAlign : std::uint8_t { Left, Centre };

enum class Cursor : std::uint8_t { Arrow, HandPoint };

}  // namespace vowlix
