// The check list box: ticks as item data, toggled by the check box and Space.
#include "ui/win32/rules_box.h"

#include <string>

#include "platform/win32/utf16.h"
#include "ui/win32/box_accessible.h"
#include "ui/win32/subclass.h"

namespace vowlix::win32 {
namespace {

int CheckAreaWidth(HWND list) { return static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0)); }

// The item under a click in client coordinates, when the click hit its
// check box; -1 otherwise.
int CheckBoxAt(HWND list, LPARAM point)
{
    const int x = static_cast<short>(LOWORD(point));
    const int y = static_cast<short>(HIWORD(point));
    const LRESULT hit = SendMessageW(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(x, y));
    if (HIWORD(hit) != 0) return -1;  // below the last item
    const int index = LOWORD(hit);
    RECT item{};
    if (SendMessageW(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item)) == LB_ERR) return -1;
    return (x >= item.left && x < item.left + CheckAreaWidth(list)) ? index : -1;
}

LRESULT CALLBACK RulesBoxProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            // Select and focus as usual, then toggle when the box was hit; a
            // quick second click toggles again, as a second click should.
            const int box = CheckBoxAt(list, lParam);
            const LRESULT result = CallOriginalProc(list, message, wParam, lParam);
            if (box >= 0) ToggleRule(list, box);
            return result;
        }
        case WM_CHAR:
            // Space toggles the selected rule; no letter searches the items.
            if (wParam == L' ') ToggleRule(list, static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0)));
            return 0;
        case WM_GETOBJECT: {
            LRESULT answer = 0;
            if (AnswerGetObject(list, wParam, lParam, answer)) return answer;
            break;
        }
        case WM_NCDESTROY:
            ClearAccessibleRow(list);
            break;
        default:
            break;
    }
    return CallOriginalProc(list, message, wParam, lParam);
}

}  // namespace

void AttachRulesBox(HWND list, int itemHeight)
{
    SendMessageW(list, LB_SETITEMHEIGHT, 0, itemHeight);
    Subclass(list, RulesBoxProc);
}

void AddRule(HWND list, std::string_view caption)
{
    const LRESULT index = SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf16(caption).c_str()));
    if (index >= 0) SendMessageW(list, LB_SETITEMDATA, index, 0);
}

void ToggleRule(HWND list, int index)
{
    const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    if (index < 0 || index >= count) return;
    SendMessageW(list, LB_SETITEMDATA, index, RuleTicked(list, index) ? 0 : 1);
    RECT item{};
    SendMessageW(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
    InvalidateRect(list, &item, FALSE);
    // A screen reader says the new tick of the row (child IDs count from 1).
    NotifyWinEvent(EVENT_OBJECT_STATECHANGE, list, OBJID_CLIENT, index + 1);
}

bool RuleTicked(HWND list, int index) { return SendMessageW(list, LB_GETITEMDATA, index, 0) == 1; }

std::vector<bool> RuleFlags(HWND list)
{
    const int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    std::vector<bool> flags;
    for (int i = 0; i < count; ++i) flags.push_back(RuleTicked(list, i));
    return flags;
}

void DrawRule(const DRAWITEMSTRUCT& item, COLORREF background, COLORREF textColour)
{
    const HDC dc = item.hDC;
    RECT area = item.rcItem;
    const HBRUSH fill = CreateSolidBrush(background);
    FillRect(dc, &area, fill);
    DeleteObject(fill);
    if (item.itemID == static_cast<UINT>(-1)) {
        // An empty list with the focus shows only the focus rectangle.
        if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &area);
        return;
    }
    const int checkArea = area.bottom - area.top;
    const int boxSize = checkArea * 13 / 16;
    RECT box{area.left + (checkArea - boxSize) / 2, area.top + (checkArea - boxSize) / 2, 0, 0};
    box.right = box.left + boxSize;
    box.bottom = box.top + boxSize;
    UINT state = DFCS_BUTTONCHECK | DFCS_FLAT;
    if (item.itemData == 1) state |= DFCS_CHECKED;
    DrawFrameControl(dc, &box, DFC_BUTTON, state);

    RECT text = area;
    text.left += checkArea + 2;
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    if (selected) FillRect(dc, &text, GetSysColorBrush(COLOR_HIGHLIGHT));
    const int length = static_cast<int>(SendMessageW(item.hwndItem, LB_GETTEXTLEN, item.itemID, 0));
    std::wstring caption(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
    SendMessageW(item.hwndItem, LB_GETTEXT, item.itemID, reinterpret_cast<LPARAM>(caption.data()));
    caption.resize(static_cast<std::size_t>(length > 0 ? length : 0));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : textColour);
    RECT label = text;
    label.left += 1;
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &label,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    if (item.itemState & ODS_FOCUS) {
        // A solid frame in the caption's colour: the dotted inverted one
        // all but vanishes on some selection colours.
        const HBRUSH frame = CreateSolidBrush(selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : textColour);
        FrameRect(dc, &text, frame);
        DeleteObject(frame);
    }
}

}  // namespace vowlix::win32
