// The declared layout of the main window TForm1: one row per control.
//
// Both front ends build their window from this table and nothing else: the
// names, parents, bounds, docking and anchors, tab order, fonts, colours,
// scroll bars, accessible names, the control each caption names and the
// initial texts are all here. Rows stand
// in the order of the class's declaration, and every parent comes before its
// children.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "ui/layout_types.h"

namespace vowlix {

enum class ControlKind : std::uint8_t {
    StaticText,    // one line of text that takes clicks
    Panel,         // container with a bevel
    Label,         // caption; takes no focus
    Memo,          // multi-line text box
    Button,        // push button
    CheckListBox,  // list whose items carry a check box each
};

// How a control looks and behaves beyond its font and colours. Only what
// differs from the defaults is set in a row.
struct ControlLooks {
    TextAlign textAlign = TextAlign::Left;
    Cursor cursor = Cursor::Arrow;
    bool border = true;     // a sunken frame, for text boxes and lists
    bool autoSize = false;  // the size follows the text
    int raisedBevel = 0;    // width of a raised bevel along the edge
    // Multi-line text boxes: wrap at the width, Return is a line break, Tab
    // moves the focus, no length limit, editable.
    bool wordWrap = false;
    bool wantReturns = false;
    bool wantTabs = false;
    bool readOnly = false;
    int maxLength = 0;  // 0: no limit
    // Check list boxes.
    int itemHeight = 0;
    bool multiSelect = false;
    bool typeAhead = true;  // the list's own search over several typed letters
    // Buttons.
    bool defaultButton = false;  // pressed by Return from anywhere
};

inline constexpr int kNoTabOrder = -1;

struct ControlSpec {
    std::string_view name = {};
    ControlKind kind = ControlKind::Label;
    std::string_view parent = {};  // empty: the window
    Rect bounds = {};              // as laid out, relative to the parent
    Align align = Align::None;
    Anchors anchors = kAnchorsFixed;
    int tabOrder = kNoTabOrder;  // position among its siblings
    bool tabStop = false;
    const FontSpec* font = nullptr;  // nullptr: the parent's font
    Colour background = ParentColour();
    ScrollBars scrollBars = ScrollBars::None;
    ControlLooks looks;
    std::string_view accessibleName = {};
    // A caption: the control it names, which a screen reader tells by it.
    std::string_view labelFor = {};
    std::string_view text = {};  // caption, or the initial lines joined by '\n'
};

// The window opens centred on its screen; it can be resized, minimised and
// maximised.
struct WindowSpec {
    std::string_view name = {};
    std::string_view title = {};
    Size client = {};  // client area as laid out
    Colour background = kBtnFace;
    const FontSpec* font = nullptr;
};

// The window itself.
const WindowSpec& Form1Window();

// Every control, in declaration order.
std::span<const ControlSpec> Form1Controls();

// The row of the control named `name`, or nullptr.
const ControlSpec* FindControl(std::string_view name);

// The index of that row in Form1Controls(), by which a front end keeps its
// controls; nothing for an unknown name.
std::optional<std::size_t> ControlRow(std::string_view name);

// What a screen reader calls the control: the text of the caption that
// names it (labelFor), or else its accessible name.
std::string_view SpokenName(const ControlSpec& row);

// The font and background a row shows: its own, or its parent's when it
// takes the parent's, up to the window.
const FontSpec& FontOf(const ControlSpec& row);
Colour BackgroundOf(const ControlSpec& row);

// The items of RulesBox in list order: item i is rule number i + 1.
std::span<const std::string_view> RulesBoxItems();

}  // namespace vowlix
