// The real Win32 TForm1's colours, read from its pixels: readable text on
// every box under dark system colours, the link's colour, high contrast,
// and the focus marks of the text boxes, the rules and the button.
#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/win32_application.h"
#include "tests/win32/gui_driver.h"
#include "ui/colour_rules.h"
#include "ui/win32/form1.h"

namespace vowlix::win32 {
namespace {

using testing::Pixels;
using testing::Pump;
using testing::Watchdog;

Colour AsColour(COLORREF c) { return Rgb(GetRValue(c), GetGValue(c), GetBValue(c)); }

// A box's background (its commonest colour) and its text (the colour that
// stands out from that most), as the box shows them.
struct Seen {
    COLORREF background = 0;
    COLORREF text = 0;
    double contrast = 1;
};

Seen TextAndBackground(const Pixels& pixels)
{
    std::map<COLORREF, int> counts;
    for (const COLORREF c : pixels.rows) ++counts[c];
    Seen seen;
    int most = 0;
    for (const auto& [colour, count] : counts) {
        if (count > most) {
            most = count;
            seen.background = colour;
        }
    }
    for (const auto& [colour, count] : counts) {
        const double contrast = ContrastRatio(AsColour(colour), AsColour(seen.background));
        if (contrast > seen.contrast) {
            seen.contrast = contrast;
            seen.text = colour;
        }
    }
    return seen;
}

// System colours set for the test's length and put back after it.
class SystemColours {
public:
    explicit SystemColours(std::vector<std::pair<int, COLORREF>> colours)
    {
        for (const auto& [element, colour] : colours) {
            elements_.push_back(element);
            saved_.push_back(GetSysColor(element));
            wanted_.push_back(colour);
        }
        SetSysColors(static_cast<int>(elements_.size()), elements_.data(), wanted_.data());
    }
    ~SystemColours() { SetSysColors(static_cast<int>(elements_.size()), elements_.data(), saved_.data()); }
    SystemColours(const SystemColours&) = delete;
    SystemColours& operator=(const SystemColours&) = delete;

private:
    std::vector<int> elements_;
    std::vector<COLORREF> saved_;
    std::vector<COLORREF> wanted_;
};

// A dark scheme: light text on dark faces and boxes, a light link colour.
const std::vector<std::pair<int, COLORREF>> kDarkScheme{
    {COLOR_WINDOW, RGB(32, 32, 32)},     {COLOR_WINDOWTEXT, RGB(230, 230, 230)}, {COLOR_BTNFACE, RGB(45, 45, 45)},
    {COLOR_BTNTEXT, RGB(230, 230, 230)}, {COLOR_HOTLIGHT, RGB(120, 170, 255)},   {COLOR_3DFACE, RGB(45, 45, 45)},
};

class Form1Colours : public ::testing::Test {
protected:
    std::unique_ptr<TForm1> Open()
    {
        auto form = std::make_unique<TForm1>(96);
        ShowWindow(form->Handle(), SW_SHOW);
        SetForegroundWindow(form->Handle());
        // The focus elsewhere: no caret in the boxes measured.
        SetFocus(form->SearchBtn);
        UpdateWindow(form->Handle());
        Pump(form->Handle());
        RedrawWindow(form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        return form;
    }

    Watchdog watchdog;
    static inline TWin32Application application;
};

// Under dark system colours the pale boxes keep their backgrounds and
// their black text; the boxes, labels and rules that follow the system
// take its light text; the blue link, unreadable on the dark strip, takes
// the system's link colour. Every text reads at 4.5:1 or more.
TEST_F(Form1Colours, UnderDarkSystemColoursEveryTextIsReadable)
{
    const SystemColours dark(kDarkScheme);
    const auto form = Open();
    struct Expected {
        HWND control;
        COLORREF background;
        COLORREF text;
    };
    const Expected boxes[] = {
        {form->Memo1, RGB(192, 220, 192), RGB(0, 0, 0)},
        {form->TestList1, RGB(192, 220, 192), RGB(0, 0, 0)},
        {form->TestList2, RGB(192, 220, 192), RGB(0, 0, 0)},
        {form->Memo4, RGB(255, 255, 221), RGB(0, 0, 0)},
        {form->LettersMemo, RGB(32, 32, 32), RGB(230, 230, 230)},
        {form->ResultsMemo, RGB(32, 32, 32), RGB(230, 230, 230)},
        {form->Label2, RGB(45, 45, 45), RGB(230, 230, 230)},
        {form->Label3, RGB(45, 45, 45), RGB(230, 230, 230)},
        {form->RulesBox, RGB(45, 45, 45), RGB(230, 230, 230)},
        {form->StaticText1, RGB(45, 45, 45), RGB(120, 170, 255)},
    };
    for (const Expected& box : boxes) {
        const Seen seen = TextAndBackground(testing::CaptureClient(box.control));
        const std::string name = testing::WindowText(box.control).substr(0, 20);
        EXPECT_EQ(seen.background, box.background) << name;
        EXPECT_EQ(seen.text, box.text) << name;
        EXPECT_GE(seen.contrast, kReadableContrast) << name;
    }
}

// Under the default colours the window is as it was designed: black text
// on the pale boxes, the link blue.
TEST_F(Form1Colours, UnderTheDefaultColoursTheDesignedOnesShow)
{
    const auto form = Open();
    EXPECT_EQ(TextAndBackground(testing::CaptureClient(form->Memo1)).text, RGB(0, 0, 0));
    EXPECT_EQ(TextAndBackground(testing::CaptureClient(form->Memo4)).text, RGB(0, 0, 0));
    const Seen link = TextAndBackground(testing::CaptureClient(form->StaticText1));
    EXPECT_EQ(link.text, RGB(0, 0, 255));
    EXPECT_EQ(link.background, GetSysColor(COLOR_BTNFACE));
}

// With high contrast on, no box keeps a colour of its own: all take the
// system's window and text colours.
TEST_F(Form1Colours, WithHighContrastEveryBoxTakesTheSystemsColours)
{
    HIGHCONTRASTW contrast{sizeof(contrast), 0, nullptr};
    SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(contrast), &contrast, 0);
    const DWORD wasFlags = contrast.dwFlags;
    contrast.dwFlags |= HCF_HIGHCONTRASTON;
    contrast.lpszDefaultScheme = nullptr;
    const bool set = SystemParametersInfoW(SPI_SETHIGHCONTRAST, sizeof(contrast), &contrast, 0) != FALSE;
    HIGHCONTRASTW now{sizeof(now), 0, nullptr};
    SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(now), &now, 0);
    if (!set || !(now.dwFlags & HCF_HIGHCONTRASTON)) GTEST_SKIP() << "this system does not let high contrast be set";
    const SystemColours dark(kDarkScheme);
    const auto form = Open();
    for (const HWND box : {form->Memo1, form->TestList1, form->Memo4, form->LettersMemo}) {
        const Seen seen = TextAndBackground(testing::CaptureClient(box));
        EXPECT_EQ(seen.background, RGB(32, 32, 32));
        EXPECT_EQ(seen.text, RGB(230, 230, 230));
    }
    contrast.dwFlags = wasFlags;
    SystemParametersInfoW(SPI_SETHIGHCONTRAST, sizeof(contrast), &contrast, 0);
}

// A text box with the keyboard focus shows a frame inside its edge in its
// text's colour; its text stays where it was, and the box keeps its size.
TEST_F(Form1Colours, AFocusedTextBoxShowsAFrameThatMovesNothing)
{
    const auto form = Open();
    for (const HWND box : {form->Memo4, form->TestList1, form->ResultsMemo}) {
        const Pixels unfocused = testing::CaptureWindow(box);
        const Pixels clientBefore = testing::CaptureClient(box);
        SetFocus(box);
        HideCaret(box);
        Pump(form->Handle());
        const Pixels focused = testing::CaptureWindow(box);
        const Pixels clientAfter = testing::CaptureClient(box);
        ShowCaret(box);
        ASSERT_EQ(focused.width, unfocused.width);
        ASSERT_EQ(focused.height, unfocused.height);
        EXPECT_EQ(clientAfter.rows, clientBefore.rows) << testing::WindowText(box).substr(0, 20);
        EXPECT_NE(focused.rows, unfocused.rows);
        // The frame: the second ring from the outside, all around.
        const COLORREF text = TextAndBackground(clientBefore).text;
        const int w = focused.width;
        const int h = focused.height;
        for (const auto& [x, y] :
             {std::pair{w / 2, 1}, std::pair{w / 2, h - 2}, std::pair{1, h / 2}, std::pair{w - 2, h / 2}}) {
            EXPECT_EQ(focused.At(x, y), text) << x << "," << y;
        }
        SetFocus(form->SearchBtn);
        Pump(form->Handle());
        EXPECT_EQ(testing::CaptureWindow(box).rows, unfocused.rows);
    }
}

// The least contrast between what a control shows with the focus and what
// it shows without, over the pixels the focus changes; 0 when none does.
double FocusMarkContrast(const Pixels& focused, const Pixels& unfocused)
{
    double least = 0;
    for (std::size_t i = 0; i < focused.rows.size() && i < unfocused.rows.size(); ++i) {
        if (focused.rows[i] == unfocused.rows[i]) continue;
        const double contrast = ContrastRatio(AsColour(focused.rows[i]), AsColour(unfocused.rows[i]));
        if (least == 0 || contrast < least) least = contrast;
    }
    return least;
}

// The focus marks of the current rule row and of the button stand out from
// what they are drawn on by 3:1 or more, under the default colours and
// under dark ones.
TEST_F(Form1Colours, TheRuleRowAndTheButtonShowTheirFocusAtThreeToOne)
{
    for (const bool dark : {false, true}) {
        const std::unique_ptr<SystemColours> scheme = dark ? std::make_unique<SystemColours>(kDarkScheme) : nullptr;
        const auto form = Open();
        testing::ClickRule(form->Handle(), form->RulesBox, 1, false);
        const Pixels rulesFocused = testing::CaptureClient(form->RulesBox);
        const Pixels buttonUnfocused = testing::CaptureClient(form->SearchBtn);
        SetFocus(form->SearchBtn);
        Pump(form->Handle());
        const Pixels rulesUnfocused = testing::CaptureClient(form->RulesBox);
        const Pixels buttonFocused = testing::CaptureClient(form->SearchBtn);
        EXPECT_GE(FocusMarkContrast(rulesFocused, rulesUnfocused), 3.0) << (dark ? "dark" : "default");
        EXPECT_GE(FocusMarkContrast(buttonFocused, buttonUnfocused), 3.0) << (dark ? "dark" : "default");
    }
}

}  // namespace
}  // namespace vowlix::win32
