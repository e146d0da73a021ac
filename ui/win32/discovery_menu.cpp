// The shared property's command in the boxes' context menus and on its keys.
#include "ui/win32/discovery_menu.h"

#include <windowsx.h>

#include <string>

#include "platform/win32/utf16.h"
#include "ui/discovery_texts.h"

namespace vowlix::win32 {
namespace {

// The edit items, as the edit control's own menu has them; each item's ID
// is the message that carries it out (EM_SETSEL selects all).
struct EditItem {
    const wchar_t* text;
    UINT message;
};
constexpr EditItem kEditItems[] = {
    {L"&Undo", WM_UNDO},   {nullptr, 0},           {L"Cu&t", WM_CUT}, {L"&Copy", WM_COPY},
    {L"&Paste", WM_PASTE}, {L"&Delete", WM_CLEAR}, {nullptr, 0},      {L"Select &All", EM_SETSEL},
};

bool Enabled(HWND edit, UINT message)
{
    const bool readOnly = (GetWindowLongW(edit, GWL_STYLE) & ES_READONLY) != 0;
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const bool selection = start != end;
    const auto length = static_cast<DWORD>(GetWindowTextLengthW(edit));
    switch (message) {
        case WM_UNDO:
            return !readOnly && SendMessageW(edit, EM_CANUNDO, 0, 0) != 0;
        case WM_CUT:
        case WM_CLEAR:
            return !readOnly && selection;
        case WM_COPY:
            return selection;
        case WM_PASTE:
            return !readOnly && IsClipboardFormatAvailable(CF_UNICODETEXT);
        default:  // select all
            return length > 0 && !(start == 0 && end >= length);
    }
}

}  // namespace

HACCEL DiscoveryAccelerators(bool running)
{
    // Made once for the process: the tables are the system's until it ends.
    static const HACCEL idle = [] {
        ACCEL key{FCONTROL | FSHIFT | FVIRTKEY, 'F', kFindSharedPropertyCommand};
        return CreateAcceleratorTableW(&key, 1);
    }();
    static const HACCEL busy = [] {
        ACCEL key{FVIRTKEY, VK_ESCAPE, kFindSharedPropertyCommand};
        return CreateAcceleratorTableW(&key, 1);
    }();
    return running ? busy : idle;
}

HMENU MakeBoxMenu(HWND edit, bool running)
{
    const HMENU menu = CreatePopupMenu();
    if (!menu) return nullptr;
    const std::wstring command =
        Utf16(running ? kStopFindingText : kFindSharedPropertyText) + (running ? L"\tEsc" : L"\tCtrl+Shift+F");
    AppendMenuW(menu, MF_STRING, kFindSharedPropertyCommand, command.c_str());
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    for (const EditItem& item : kEditItems) {
        if (!item.text) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        AppendMenuW(menu, MF_STRING | (Enabled(edit, item.message) ? MF_ENABLED : MF_GRAYED), item.message, item.text);
    }
    return menu;
}

bool ShowBoxMenu(HWND owner, HWND edit, LPARAM at, bool running)
{
    POINT point{GET_X_LPARAM(at), GET_Y_LPARAM(at)};
    if (point.x == -1 && point.y == -1) {
        // From the keyboard: at the caret, as the edit control's own menu.
        GetCaretPos(&point);
        ClientToScreen(edit, &point);
    }
    const HMENU menu = MakeBoxMenu(edit, running);
    if (!menu) return false;
    SetFocus(edit);
    const auto chosen = static_cast<UINT>(
        TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, point.x, point.y, 0, owner, nullptr));
    DestroyMenu(menu);
    if (chosen == static_cast<UINT>(kFindSharedPropertyCommand)) return true;
    if (chosen == EM_SETSEL) {
        SendMessageW(edit, EM_SETSEL, 0, -1);
    } else if (chosen != 0) {
        SendMessageW(edit, chosen, 0, 0);
    }
    return false;
}

}  // namespace vowlix::win32
