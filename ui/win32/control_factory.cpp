// Makes the Win32 control for one row of a declared layout.
#include "ui/win32/control_factory.h"

#include <stdexcept>
#include <string>

#include "platform/win32/utf16.h"
#include "ui/win32/box_accessible.h"
#include "ui/win32/memo.h"
#include "ui/win32/push_button.h"
#include "ui/win32/rules_box.h"

namespace vowlix::win32 {
namespace {

struct WindowClassOf {
    const wchar_t* name;
    DWORD style;
    DWORD exStyle;
};

// Gives the window class and the styles that depend on the row's kind and looks; MakeControl adds
// those shared by every child window.
WindowClassOf ClassFor(const ControlSpec& entry)
{
    const ControlLooks& looks = entry.looks;
    const DWORD edge = looks.border ? WS_EX_CLIENTEDGE : 0;
    switch (entry.kind) {
        case ControlKind::StaticText:
            // SS_NOTIFY makes a static report clicks as STN_CLICKED and count as client area under
            // the mouse, which the form's click and hand cursor handling rely on. SS_NOPREFIX
            // draws an ampersand as itself.
            return {L"STATIC",
                    static_cast<DWORD>(SS_NOTIFY | SS_NOPREFIX |
                                       (looks.textAlign == TextAlign::Centre ? SS_CENTER : SS_LEFT)),
                    0};
        case ControlKind::Panel:
            // CONTROLPARENT: Tab navigation walks into the panel's children.
            return {kPanelClass, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT};
        case ControlKind::Label:
            return {L"STATIC", static_cast<DWORD>(SS_LEFT | SS_NOPREFIX), 0};
        case ControlKind::Memo: {
            DWORD style = ES_MULTILINE | ES_AUTOVSCROLL;
            if (looks.wantReturns) style |= ES_WANTRETURN;
            if (looks.readOnly) style |= ES_READONLY;
            // Without a horizontal scroll the box wraps long lines at its width.
            if (!looks.wordWrap) style |= ES_AUTOHSCROLL | WS_HSCROLL;
            // Any value but None gives a vertical bar only; the horizontal one depends on wordWrap
            // alone.
            if (entry.scrollBars != ScrollBars::None) style |= WS_VSCROLL;
            return {L"EDIT", style, edge};
        }
        case ControlKind::Button:
            return {L"BUTTON", static_cast<DWORD>(looks.defaultButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), 0};
        // Owner drawing sends WM_DRAWITEM to the parent window, while LBS_HASSTRINGS still keeps
        // the item texts in the list. LBS_NOINTEGRALHEIGHT keeps the box at its laid-out height
        // instead of cutting it to whole rows.
        case ControlKind::CheckListBox:
            // The list shows its scroll bar only when the items do not fit.
            return {L"LISTBOX", LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY | WS_VSCROLL,
                    edge};
    }
    return {L"STATIC", 0, 0};
}

}  // namespace

// The width comes from the text but the height from the font, so an empty text still measures one
// line high.
Size TextExtent(HFONT font, std::string_view text)
{
    const std::wstring wide = Utf16(text);
    // A memory DC like the screen measures as the control's own DC would.
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, font);
    SIZE extent{};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &extent);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    // The font must be out of the DC before the DC is deleted; it belongs to the caller and is not
    // freed here.
    SelectObject(dc, old);
    DeleteDC(dc);
    return {extent.cx, metrics.tmHeight};
}

HWND MakeControl(const ControlSpec& row, HWND parent, int id, int dpi, Looks& looks, void* createParam)
{
    const HFONT font = looks.Font(FontOf(row));
    const WindowClassOf kind = ClassFor(row);
    DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | kind.style;
    if (row.tabStop) style |= WS_TABSTOP;
    // A memo starts empty and gets its text from SetMemoText below, once it is attached.
    const std::wstring caption = row.kind == ControlKind::Memo ? std::wstring() : Utf16(row.text);
    // For a child window the menu argument carries the control ID.
    const HWND control =
        CreateWindowExW(kind.exStyle, kind.name, caption.c_str(), style, row.bounds.left, row.bounds.top,
                        row.bounds.width, row.bounds.height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                        GetModuleHandleW(nullptr), createParam);
    if (!control) throw std::runtime_error("A control of the main window could not be created");
    // The control only borrows the font, so `looks` must keep it until the control is given
    // another.
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (row.kind == ControlKind::Memo || row.kind == ControlKind::CheckListBox) {
        // The declared row is tied, not `row`: the form passes an element of its scaled copy,
        // which it refills when the density changes, and the tied row must outlive the control.
        if (const ControlSpec* declared = FindControl(row.name)) SetAccessibleRow(control, *declared);
    }
    switch (row.kind) {
        case ControlKind::Memo:
            AttachMemo(control);
            // A maxLength of 0 leaves the edit control's own default limit in place.
            if (row.looks.maxLength > 0) SendMessageW(control, EM_SETLIMITTEXT, row.looks.maxLength, 0);
            SetMemoText(control, row.text);
            break;
        case ControlKind::Button:
            AttachPushButton(control);
            break;
        case ControlKind::CheckListBox:
            // Owner-drawn rows do not follow the font, so their height is scaled here: 16 at 144
            // dpi becomes 24.
            AttachRulesBox(control, Scaled(row.looks.itemHeight, dpi));
            for (const std::string_view item : RulesBoxItems()) AddRule(control, item);
            break;
        default:
            break;
    }
    return control;
}

}  // namespace vowlix::win32
