// The rows of TForm1's declared layout.
#include "ui/form1_layout.h"

#include <array>

#include "ui/form1_texts.h"
#include "ui/link_settings.h"

namespace vowlix {
namespace {

// The table is laid out for reading, one control a block.
// clang-format off
constexpr FontSpec kWindowFont{.family = "Arial", .pixelHeight = 11};
// Rows hold these fonts by address, which works because constants at namespace scope live as long
// as the program.
constexpr FontSpec kLinkFont{.family = "Arial", .pixelHeight = 15, .bold = true,
                             .underline = true, .colour = kBlue};
// Also the font of the Panel1 children that name none, such as SearchBtn and both labels: FontOf
// climbs to Panel1 for them.
constexpr FontSpec kPanelFont{.family = "Arial", .pixelHeight = 16};
constexpr FontSpec kStatementFont{.family = "MS Sans Serif", .pixelHeight = 16};
constexpr FontSpec kRulesFont{.family = "Arial", .pixelHeight = 13};

// Every multi-line text box of the window behaves alike.
constexpr ControlLooks kMemoLooks{.wordWrap = true, .wantReturns = true, .wantTabs = false,
                                  .readOnly = false, .maxLength = 0};

// The end of both climbs: FontOf dereferences this font, so it must be set, and the background
// left out here is kBtnFace by default.
constexpr WindowSpec kWindow{
    .name = "Form1",
    .title = "Vowlix",
    .client = {1123, 689},
    .font = &kWindowFont,
};

// A row's index here is what ControlRow returns and where LayOutControls puts its bounds, so
// moving a row changes both. Designated initialisers must follow the field order of ControlSpec.
// The docked rows add up to the client height: 667 for Panel1 plus 22 for StaticText1 is 689, so
// at the designed size docking reproduces the bounds written here.
constexpr std::array kControls{
    ControlSpec{
        .name = "StaticText1", .kind = ControlKind::StaticText,
        .bounds = {0, 667, 1123, 22}, .align = Align::Bottom, .tabOrder = 0,
        .font = &kLinkFont,
        .looks = {.textAlign = TextAlign::Centre, .cursor = Cursor::HandPoint, .border = false},
        .accessibleName = "Maker's web page", .text = kLinkText},
    ControlSpec{
        .name = "Panel1", .kind = ControlKind::Panel,
        .bounds = {0, 0, 1123, 667}, .align = Align::Client, .tabOrder = 1,
        .font = &kPanelFont, .background = kBtnFace,
        .looks = {.border = false, .raisedBevel = 1},
        .accessibleName = "Puzzle"},
    ControlSpec{
        .name = "Memo1", .kind = ControlKind::Memo, .parent = "Panel1",
        .bounds = {52, 21, 461, 132}, .anchors = kAnchorsAllEdges, .tabOrder = 0, .tabStop = true,
        .font = &kStatementFont, .background = kMoneyGreen, .scrollBars = ScrollBars::Vertical,
        .looks = kMemoLooks, .accessibleName = "Puzzle statement", .text = kMemo1Text},
    ControlSpec{
        .name = "SearchBtn", .kind = ControlKind::Button, .parent = "Panel1",
        .bounds = {576, 288, 75, 25}, .tabOrder = 1, .tabStop = true,
        .looks = {.defaultButton = false},
        .accessibleName = "Search", .text = kSearchBtnText},
    ControlSpec{
        .name = "Label2", .kind = ControlKind::Label, .parent = "Panel1",
        .bounds = {568, 152, 39, 18},
        .looks = {.border = false, .autoSize = true},
        .accessibleName = "Rules caption", .labelFor = "RulesBox", .text = kLabel2Text},
    ControlSpec{
        .name = "ResultsMemo", .kind = ControlKind::Memo, .parent = "Panel1",
        .bounds = {576, 320, 513, 161}, .tabOrder = 2, .tabStop = true,
        .background = kWindowColour,
        .looks = kMemoLooks, .accessibleName = "Results", .text = kResultsMemoText},
    ControlSpec{
        .name = "Memo4", .kind = ControlKind::Memo, .parent = "Panel1",
        .bounds = {32, 312, 473, 321}, .tabOrder = 3, .tabStop = true,
        .background = kPaleYellow, .scrollBars = ScrollBars::Vertical,
        .looks = kMemoLooks, .accessibleName = "Instructions", .text = kMemo4Text},
    ControlSpec{
        .name = "TestList1", .kind = ControlKind::Memo, .parent = "Panel1",
        .bounds = {148, 168, 117, 129}, .tabOrder = 4, .tabStop = true,
        .background = kMoneyGreen,
        .looks = kMemoLooks, .accessibleName = "Left column phrases", .text = kTestList1Text},
    ControlSpec{
        .name = "TestList2", .kind = ControlKind::Memo, .parent = "Panel1",
        .bounds = {320, 168, 129, 129}, .tabOrder = 5, .tabStop = true,
        .background = kMoneyGreen,
        .looks = kMemoLooks, .accessibleName = "Right column phrases", .text = kTestList2Text},
    ControlSpec{
        .name = "Label3", .kind = ControlKind::Label, .parent = "Panel1",
        .bounds = {560, 32, 119, 18},
        .looks = {.border = false, .autoSize = true},
        .accessibleName = "Letter sets caption", .labelFor = "LettersMemo", .text = kLabel3Text},
    ControlSpec{
        .name = "RulesBox", .kind = ControlKind::CheckListBox, .parent = "Panel1",
        .bounds = {568, 176, 481, 81}, .tabOrder = 6, .tabStop = true,
        .font = &kRulesFont, .background = ParentColour(),
        .scrollBars = ScrollBars::VerticalWhenNeeded,
        .looks = {.itemHeight = 16, .multiSelect = false, .typeAhead = false},
        .accessibleName = "Rules"},
    ControlSpec{
        .name = "LettersMemo", .kind = ControlKind::Memo, .parent = "Panel1",
        .bounds = {568, 56, 185, 89}, .tabOrder = 7, .tabStop = true,
        .background = kWindowColour,
        .looks = kMemoLooks, .accessibleName = "Letter sets to test", .text = kLettersMemoText},
};

// The position gives the rule number, so kRule1Caption must stay at index 0.
constexpr std::array kRulesItems{kRule1Caption, kRule2Caption};
// clang-format on

}  // namespace

const WindowSpec& Form1Window() { return kWindow; }

std::span<const ControlSpec> Form1Controls() { return kControls; }

const ControlSpec* FindControl(std::string_view name)
{
    const std::optional<std::size_t> row = ControlRow(name);
    // The pointer leads into the constant table, so it stays valid for the program's whole run and
    // the caller must not free it.
    return row ? &kControls[*row] : nullptr;
}

std::optional<std::size_t> ControlRow(std::string_view name)
{
    for (std::size_t row = 0; row < kControls.size(); ++row) {
        // Exact, case-sensitive match; the first row wins if a name occurs twice. No row has an
        // empty name, so the empty parent of a top-level control finds nothing, which is what ends
        // the climbs in FontOf and BackgroundOf.
        if (kControls[row].name == name) return row;
    }
    return std::nullopt;
}

std::string_view SpokenName(const ControlSpec& row)
{
    for (const ControlSpec& caption : kControls) {
        // RulesBox is named by Label2 and so reads "Rules"; Memo1 has no caption and falls through
        // to "Puzzle statement". The empty check keeps rows that caption nothing from matching a
        // row without a name.
        if (!caption.labelFor.empty() && caption.labelFor == row.name) return caption.text;
    }
    return row.accessibleName;
}

const FontSpec& FontOf(const ControlSpec& row)
{
    const ControlSpec* entry = &row;
    // For SearchBtn the first step goes to Panel1, whose kPanelFont ends the loop. Parents must
    // not form a circle, or the climb would not end.
    while (entry->font == nullptr) {
        entry = FindControl(entry->parent);
        // Reached from the top level, and also when the parent's name is unknown.
        if (entry == nullptr) return *kWindow.font;
    }
    return *entry->font;
}

Colour BackgroundOf(const ControlSpec& row)
{
    const ControlSpec* entry = &row;
    // RulesBox takes Panel1's kBtnFace this way. The result may be a system role, whose RGB fields
    // are 0, so a caller must look at the source before using them.
    while (entry->background.source == Colour::Source::Parent) {
        entry = FindControl(entry->parent);
        if (entry == nullptr) return kWindow.background;
    }
    return entry->background;
}

std::span<const std::string_view> RulesBoxItems() { return kRulesItems; }

}  // namespace vowlix
