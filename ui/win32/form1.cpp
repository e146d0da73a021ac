// TForm1 on the Win32 API: its window and panel classes, message dispatch,
// looks, geometry and the two event handlers.
#include "ui/win32/form1.h"

#include <windowsx.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/win32/message_box.h"
#include "platform/win32/monitor_area.h"
#include "platform/win32/open_address.h"
#include "platform/win32/utf16.h"
#include "ui/geometry.h"
#include "ui/link_settings.h"
#include "ui/search_click.h"
#include "ui/win32/announcer.h"
#include "ui/win32/control_factory.h"
#include "ui/win32/creation_order.h"
#include "ui/win32/discovery_menu.h"
#include "ui/win32/rules_box.h"
#include "ui/win32/screen_density.h"
#include "ui/win32/search_window.h"

namespace vowlix::win32 {
namespace {

constexpr wchar_t kFormClass[] = L"TForm1";
// Clear of IDOK and IDCANCEL, which the dialog keys send.
constexpr int kFirstControlId = 100;
constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

// The bounds of `control` relative to its parent's client area.
Rect BoundsOf(HWND control)
{
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

Rect ScaledRect(const Rect& rect, int dpi)
{
    return {Scaled(rect.left, dpi), Scaled(rect.top, dpi), Scaled(rect.width, dpi), Scaled(rect.height, dpi)};
}

}  // namespace

TForm1* Form1 = nullptr;

int ControlId(std::string_view name)
{
    const std::optional<std::size_t> row = ControlRow(name);
    return row ? kFirstControlId + static_cast<int>(*row) : 0;
}

TForm1::TForm1() : TForm1(0) {}

TForm1::TForm1(int dpi)
    : notice_([this](const std::string& text) {
          // A window already gone shows no more notices.
          if (window_) ShowMessageBox(window_, text);
      })
{
    RegisterClasses();
    highContrast_ = HighContrastOn();
    controls_.assign(Form1Controls().size(), nullptr);
    // Made hidden on the primary monitor, sized and placed for it at the
    // system's density; should the monitor's own differ, again for that.
    MonitorArea area = MonitorAreaOf(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY));
    int frameDpi = SystemDpi();
    Size outer = FitLayout(dpi > 0 ? dpi : frameDpi, frameDpi, area);
    ScreenPoint corner = CentredInWorkArea(area.screen, area.workArea, outer.width, outer.height);
    CreateWindowExW(0, kFormClass, Utf16(Form1Window().title).c_str(), kFormStyle, corner.x, corner.y, outer.width,
                    outer.height, nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (!window_) throw std::runtime_error("The main window could not be created");
    if (WindowDpi(window_) != frameDpi) {
        frameDpi = WindowDpi(window_);
        area = MonitorAreaOf(window_);
        outer = FitLayout(dpi > 0 ? dpi : frameDpi, frameDpi, area);
        corner = CentredInWorkArea(area.screen, area.workArea, outer.width, outer.height);
        SetWindowPos(window_, nullptr, corner.x, corner.y, outer.width, outer.height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    CreateControls("", window_);
    StaticText1 = Control("StaticText1");
    Panel1 = Control("Panel1");
    Memo1 = Control("Memo1");
    SearchBtn = Control("SearchBtn");
    Label2 = Control("Label2");
    ResultsMemo = Control("ResultsMemo");
    Memo4 = Control("Memo4");
    TestList1 = Control("TestList1");
    TestList2 = Control("TestList2");
    Label3 = Control("Label3");
    RulesBox = Control("RulesBox");
    LettersMemo = Control("LettersMemo");
    announcer_ = MakeAnnouncer(window_);
    discovery_ = std::make_unique<DiscoveryRunner>(
        window_, Win32SearchWindow::Controls{RulesBox, LettersMemo, TestList1, TestList2, ResultsMemo, announcer_});
    RECT client{};
    GetClientRect(window_, &client);
    OnSize(client.right, client.bottom);
}

TForm1::~TForm1()
{
    if (window_ && IsWindow(window_)) DestroyWindow(window_);
}

void TForm1::RegisterClasses()
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW form{};
    if (!GetClassInfoExW(instance, kFormClass, &form)) {
        form = {};
        form.cbSize = sizeof(form);
        form.lpfnWndProc = FormProc;
        form.hInstance = instance;
        form.hIcon = LoadIconW(instance, L"MAINICON");
        form.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        form.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        form.lpszClassName = kFormClass;
        RegisterClassExW(&form);
    }
    WNDCLASSEXW panel{};
    if (!GetClassInfoExW(instance, kPanelClass, &panel)) {
        panel = {};
        panel.cbSize = sizeof(panel);
        panel.lpfnWndProc = PanelProc;
        panel.hInstance = instance;
        panel.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        panel.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        panel.lpszClassName = kPanelClass;
        RegisterClassExW(&panel);
    }
}

void TForm1::CreateControls(std::string_view parent, HWND parentWindow)
{
    for (const std::size_t row : CreationOrder(layout_, parent)) {
        controls_[row] = MakeControl(layout_[row], parentWindow, ControlId(layout_[row].name), dpi_, *looks_, this);
        CreateControls(layout_[row].name, controls_[row]);
    }
}

Size TForm1::FitLayout(int dpi, int frameDpi, const MonitorArea& area)
{
    const Size room{area.workArea.width, area.workArea.height};
    const int layoutDpi = FittingDpi(Form1Window().client, OuterSize({0, 0}, kFormStyle, frameDpi), dpi, room);
    if (!looks_ || layoutDpi != dpi_) ScaleLayout(layoutDpi);
    const Size outer = OuterSize(designClient_, kFormStyle, frameDpi);
    // Not even at 96 dpi does it fit: the work area's size, anchored
    // controls shrinking as when the user makes the window smaller.
    return {std::min(outer.width, room.width), std::min(outer.height, room.height)};
}

void TForm1::ScaleLayout(int dpi)
{
    dpi_ = dpi;
    // The old fonts stay until the controls have the new ones.
    std::unique_ptr<Looks> old = std::move(looks_);
    looks_ = std::make_unique<Looks>(dpi_);
    const std::span<const ControlSpec> rows = Form1Controls();
    layout_.assign(rows.begin(), rows.end());
    for (ControlSpec& row : layout_) {
        row.bounds = ScaledRect(row.bounds, dpi_);
        // A label sized to its text is laid out at that size, so the
        // first layout has nothing to move.
        if (row.kind == ControlKind::Label && row.looks.autoSize) {
            const Size extent = TextExtent(looks_->Font(FontOf(row)), row.text);
            row.bounds.width = extent.width;
            row.bounds.height = extent.height;
        }
    }
    designClient_ = {Scaled(Form1Window().client.width, dpi_), Scaled(Form1Window().client.height, dpi_)};
    for (std::size_t row = 0; row < controls_.size(); ++row) {
        if (!controls_[row]) continue;
        SendMessageW(controls_[row], WM_SETFONT, reinterpret_cast<WPARAM>(looks_->Font(FontOf(layout_[row]))), TRUE);
        if (layout_[row].kind == ControlKind::CheckListBox)
            SendMessageW(controls_[row], LB_SETITEMHEIGHT, 0, Scaled(layout_[row].looks.itemHeight, dpi_));
    }
}

void TForm1::OnDpiChanged(int dpi, const RECT& suggested)
{
    const MonitorArea area = MonitorAreaOf(MonitorFromRect(&suggested, MONITOR_DEFAULTTONEAREST));
    const int wasDpi = dpi_;
    const Size outer = FitLayout(dpi, dpi, area);
    RECT to = suggested;
    if (dpi_ != dpi) {
        // Scaled down to fit: the size of that, kept inside the work area.
        const ScreenRect& work = area.workArea;
        to.left = std::clamp<LONG>(suggested.left, work.left, work.left + work.width - outer.width);
        to.top = std::clamp<LONG>(suggested.top, work.top, work.top + work.height - outer.height);
        to.right = to.left + outer.width;
        to.bottom = to.top + outer.height;
    }
    SetWindowPos(window_, nullptr, to.left, to.top, to.right - to.left, to.bottom - to.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // Same size but a new density: the controls move all the same.
    if (dpi_ != wasDpi) {
        RECT client{};
        GetClientRect(window_, &client);
        OnSize(client.right, client.bottom);
    }
    InvalidateRect(window_, nullptr, TRUE);
}

HWND TForm1::Control(std::string_view name) const
{
    const std::optional<std::size_t> row = ControlRow(name);
    return row ? controls_[*row] : nullptr;
}

int TForm1::RowOf(HWND window) const
{
    if (!window) return -1;
    const auto found = std::find(controls_.begin(), controls_.end(), window);
    return found == controls_.end() ? -1 : static_cast<int>(found - controls_.begin());
}

LRESULT CALLBACK TForm1::FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* form = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!form) return DefWindowProcW(window, message, wParam, lParam);
    try {
        return form->OnFormMessage(message, wParam, lParam);
    } catch (...) {
        // As the message loop of the class library does: show the error
        // and go on.
        ReportHandlerException(window);
        return 0;
    }
}

LRESULT CALLBACK TForm1::PanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        SetWindowLongPtrW(panel, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    }
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(panel, GWLP_USERDATA));
    if (!form) return DefWindowProcW(panel, message, wParam, lParam);
    try {
        return form->OnPanelMessage(panel, message, wParam, lParam);
    } catch (...) {
        ReportHandlerException(form->window_);
        return 0;
    }
}

LRESULT TForm1::OnFormMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
        case WM_SIZE:
            if (wParam != SIZE_MINIMIZED) OnSize(LOWORD(lParam), HIWORD(lParam));
            return 0;
        case WM_COMMAND:
            OnCommand(GET_WM_COMMAND_ID(wParam, lParam), GET_WM_COMMAND_CMD(wParam, lParam),
                      GET_WM_COMMAND_HWND(wParam, lParam));
            return 0;
        case DiscoveryRunner::kDoneMessage:
            discovery_->Finish(wParam);
            return 0;
        case kBoxMenuMessage:
            return OnBoxMenu(reinterpret_cast<HWND>(wParam), lParam) ? TRUE : FALSE;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
            return OnCtlColor(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
        case WM_SETCURSOR:
            if (OnSetCursor(reinterpret_cast<HWND>(wParam), LOWORD(lParam))) return TRUE;
            break;
        case WM_SYSCOLORCHANGE:
        case WM_SETTINGCHANGE:
            // New system colours, or high contrast turned on or off: the
            // controls hear of it, and everything is painted anew.
            highContrast_ = HighContrastOn();
            for (const HWND control : controls_) {
                if (control) SendMessageW(control, message, wParam, lParam);
            }
            RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
            return 0;
        case WM_DPICHANGED:
            if (HIWORD(wParam) > 0 && lParam) OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_ACTIVATE:
            OnActivate(LOWORD(wParam) != WA_INACTIVE, HIWORD(wParam) != 0);
            return 0;
        case WM_SETFOCUS:
            if (lastFocus_ && IsWindow(lastFocus_)) SetFocus(lastFocus_);
            return 0;
        case WM_DESTROY:
            OnDestroy();
            return 0;
        case WM_NCDESTROY: {
            // The system frees what it keeps of the window on this message, so
            // the handle it came with goes on to it, not the one cleared here.
            const HWND window = window_;
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            window_ = nullptr;
            return DefWindowProcW(window, message, wParam, lParam);
        }
        default:
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT TForm1::OnPanelMessage(HWND panel, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            const HDC dc = BeginPaint(panel, &paint);
            RECT edge{};
            GetClientRect(panel, &edge);
            // One pixel of raised bevel: light on the top and left, shadow on the
            // bottom and right.
            DrawEdge(dc, &edge, BDR_RAISEDINNER, BF_RECT);
            EndPaint(panel, &paint);
            return 0;
        }
        case WM_SIZE:
            // The bevel runs along the edges, which move.
            InvalidateRect(panel, nullptr, TRUE);
            return 0;
        case WM_COMMAND:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
            // The controls in the panel report to it; the form handles them.
            return OnFormMessage(message, wParam, lParam);
        case WM_DRAWITEM:
            OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        case WM_NEXTDLGCTL:
            // A multi-line box passes Tab on to its parent.
            OnNextDlgCtl(wParam, lParam);
            return 0;
        case WM_CLOSE:
            // A multi-line box sends Escape on as a close of its parent; the
            // panel stays.
            return 0;
        default:
            break;
    }
    return DefWindowProcW(panel, message, wParam, lParam);
}

void TForm1::OnSize(int width, int height)
{
    const std::vector<Rect> bounds = LayOutControls(layout_, designClient_, Size{width, height});
    for (std::size_t row = 0; row < bounds.size(); ++row) {
        // Only a control whose bounds change moves: under Wine even a move
        // to where it already is costs round trips to the wine server.
        if (!controls_[row] || BoundsOf(controls_[row]) == bounds[row]) continue;
        const Rect& to = bounds[row];
        SetWindowPos(controls_[row], nullptr, to.left, to.top, to.width, to.height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void TForm1::OnCommand(int id, int code, HWND control)
{
    if (!control && id == kFindSharedPropertyCommand) {
        FindSharedProperty();
    } else if (control && control == SearchBtn && code == BN_CLICKED) {
        SearchBtnClick(control);
    } else if (control && control == StaticText1 && code == STN_CLICKED) {
        StaticText1Click(control);
    }
}

LRESULT TForm1::OnCtlColor(HDC dc, HWND control)
{
    const int row = RowOf(control);
    if (row < 0) return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    const DrawColours colours = ColoursOf(layout_[static_cast<std::size_t>(row)], highContrast_);
    SetTextColor(dc, colours.text);
    SetBkColor(dc, colours.background);
    return reinterpret_cast<LRESULT>(looks_->Brush(colours.background));
}

bool TForm1::OnSetCursor(HWND over, int hitTest)
{
    const int row = RowOf(over);
    if (row < 0 || hitTest != HTCLIENT || layout_[static_cast<std::size_t>(row)].looks.cursor != Cursor::HandPoint)
        return false;
    SetCursor(LoadCursorW(nullptr, IDC_HAND));
    return true;
}

void TForm1::OnDrawItem(const DRAWITEMSTRUCT& item)
{
    const int row = RowOf(item.hwndItem);
    if (row >= 0 && layout_[static_cast<std::size_t>(row)].kind == ControlKind::CheckListBox) {
        const DrawColours colours = ColoursOf(layout_[static_cast<std::size_t>(row)], highContrast_);
        DrawRule(item, colours.background, colours.text);
    }
}

void TForm1::OnNextDlgCtl(WPARAM wParam, LPARAM lParam)
{
    HWND next = nullptr;
    if (LOWORD(lParam)) {
        next = reinterpret_cast<HWND>(wParam);
    } else {
        next = GetNextDlgTabItem(window_, GetFocus(), wParam != 0);
    }
    if (next) SetFocus(next);
}

void TForm1::OnActivate(bool active, bool minimised)
{
    if (!active) {
        // Remember where the focus was, to give it back on return.
        const HWND focus = GetFocus();
        if (focus && IsChild(window_, focus)) lastFocus_ = focus;
        return;
    }
    if (minimised) return;
    if (!lastFocus_ || !IsWindow(lastFocus_)) {
        const std::vector<const ControlSpec*> chain = TabChain(layout_);
        if (!chain.empty()) lastFocus_ = Control(chain.front()->name);
    }
    if (lastFocus_) SetFocus(lastFocus_);
}

HACCEL TForm1::Accelerators() const { return DiscoveryAccelerators(discovery_ && discovery_->Running()); }

void TForm1::FindSharedProperty()
{
    if (searching_) return;
    if (discovery_->Running()) {
        discovery_->Stop(true);
    } else {
        discovery_->Start();
    }
}

bool TForm1::OnBoxMenu(HWND box, LPARAM at)
{
    if (box != ResultsMemo && box != TestList1 && box != TestList2) return false;
    if (ShowBoxMenu(window_, box, at, discovery_->Running())) FindSharedProperty();
    return true;
}

void TForm1::OnDestroy()
{
    // The work ends with the window: its thread is waited for.
    if (discovery_) discovery_->Stop(false);
    if (TWin32Application* application = Win32Application(); application && application->MainWindow() == window_)
        application->Terminate();
}

void TForm1::StaticText1Click(HWND /*sender*/) { OpenWebAddress(window_, std::string(kLinkAddress)); }

void TForm1::SearchBtnClick(HWND /*sender*/)
{
    // A notice's own message loop runs the window's messages: a click that
    // reaches Search meanwhile starts no search inside this one.
    if (searching_) return;
    // The two never write into the results box at once.
    discovery_->Stop(false);
    searching_ = true;
    struct Done {
        TForm1& form;
        ~Done()
        {
            form.searching_ = false;
            // Keys pressed while the notices were open and left to the
            // window would go to Search as a new press: a held or repeated
            // Return would start the search again.
            // (WM_QUIT comes whatever the filter, and goes back.)
            MSG key;
            while (PeekMessageW(&key, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
                if (key.message == WM_QUIT) {
                    PostQuitMessage(static_cast<int>(key.wParam));
                    break;
                }
            }
        }
    } done{*this};
    Win32SearchWindow window(window_, {RulesBox, LettersMemo, TestList1, TestList2, ResultsMemo, announcer_}, notice_);
    SearchClick(window);
}

}  // namespace vowlix::win32
