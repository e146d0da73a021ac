// Multi-line EDITs: limit, Tab entry, focus frame, reading and writing their text.
#include "ui/win32/memo.h"

#include "platform/win32/utf16.h"
#include "ui/win32/box_accessible.h"
#include "ui/win32/discovery_menu.h"
#include "ui/win32/subclass.h"

namespace vowlix::win32 {
namespace {

// The EDIT control breaks lines only at CR LF: a lone LF or CR becomes one.
std::wstring WithBoxLineBreaks(std::wstring_view text)
{
    std::wstring result;
    result.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') {
            result += L"\r\n";
            ++i;
        } else if (c == L'\r' || c == L'\n') {
            result += L"\r\n";
        } else {
            result += c;
        }
    }
    return result;
}

// The colour the box's text is drawn in, as its parent gives it.
COLORREF TextColourOf(HWND edit, HDC dc)
{
    const int saved = SaveDC(dc);
    SendMessageW(GetParent(edit), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(edit));
    const COLORREF colour = GetTextColor(dc);
    RestoreDC(dc, saved);
    return colour;
}

// With the keyboard focus, the inner line of the box's sunken edge is drawn
// in its text's colour: a frame that is plain against the box's background
// and takes no room from the text.
void DrawFocusFrame(HWND edit)
{
    if (GetFocus() != edit || !(GetWindowLongW(edit, GWL_EXSTYLE) & WS_EX_CLIENTEDGE)) return;
    const HDC dc = GetWindowDC(edit);
    if (!dc) return;
    RECT frame{};
    GetWindowRect(edit, &frame);
    OffsetRect(&frame, -frame.left, -frame.top);
    InflateRect(&frame, -GetSystemMetrics(SM_CXBORDER), -GetSystemMetrics(SM_CYBORDER));
    const HBRUSH brush = CreateSolidBrush(TextColourOf(edit, dc));
    FrameRect(dc, &frame, brush);
    DeleteObject(brush);
    ReleaseDC(edit, dc);
}

LRESULT CALLBACK MemoProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_GETOBJECT) {
        LRESULT answer = 0;
        if (AnswerGetObject(edit, wParam, lParam, answer)) return answer;
    } else if (message == WM_NCDESTROY) {
        ClearAccessibleRow(edit);
    } else if (message == WM_CONTEXTMENU) {
        // The main window may have a menu of its own for this box.
        if (SendMessageW(GetAncestor(edit, GA_ROOT), kBoxMenuMessage, reinterpret_cast<WPARAM>(edit), lParam)) return 0;
    }
    const LRESULT result = CallOriginalProc(edit, message, wParam, lParam);
    if (message == WM_NCPAINT) {
        DrawFocusFrame(edit);
    } else if (message == WM_SETFOCUS || message == WM_KILLFOCUS) {
        // The edge again, with the frame or without it.
        SendMessageW(edit, WM_NCPAINT, 1, 0);
    }
    // The dialog navigation selects all of a box that says it can set a
    // selection; a box of many lines is not meant to be retyped whole.
    if (message == WM_GETDLGCODE) return result & ~static_cast<LRESULT>(DLGC_HASSETSEL);
    return result;
}

}  // namespace

void AttachMemo(HWND edit)
{
    // 0 raises the limit from the 32 KB default to the most the box holds.
    SendMessageW(edit, EM_SETLIMITTEXT, 0, 0);
    Subclass(edit, MemoProc);
}

std::string MemoText(HWND edit)
{
    const int length = GetWindowTextLengthW(edit);
    if (length <= 0) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(edit, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return Utf8(text);
}

void SetMemoText(HWND edit, std::string_view text) { SetWindowTextW(edit, WithBoxLineBreaks(Utf16(text)).c_str()); }

void MemoReport::Clear()
{
    SetWindowTextW(edit_, L"");
    pending_.clear();
    empty_ = true;
}

void MemoReport::Append(const std::string& line)
{
    if (!empty_) pending_ += L"\r\n";
    pending_ += WithBoxLineBreaks(Utf16(line));
    empty_ = false;
}

void MemoReport::Flush()
{
    if (!pending_.empty()) {
        const int end = GetWindowTextLengthW(edit_);
        SendMessageW(edit_, EM_SETSEL, end, end);
        SendMessageW(edit_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(pending_.c_str()));
        pending_.clear();
    }
    UpdateWindow(edit_);
}

}  // namespace vowlix::win32
