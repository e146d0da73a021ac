// TForm1 on the Win32 API: creation from the layout table, message
// dispatch, looks, geometry and the two event handlers.
#include "ui/win32/form1.h"

#include <windowsx.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "platform/win32/message_box.h"
#include "platform/win32/open_address.h"
#include "platform/win32/utf16.h"
#include "ui/geometry.h"
#include "ui/link_settings.h"
#include "ui/search_click.h"
#include "ui/win32/memo.h"
#include "ui/win32/rules_box.h"

namespace vowlix::win32 {
namespace {

constexpr wchar_t kFormClass[] = L"TForm1";
constexpr wchar_t kPanelClass[] = L"TPanel";
// Clear of IDOK and IDCANCEL, which the dialog keys send.
constexpr int kFirstControlId = 100;
constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

// The class's members by control name.
constexpr std::array<std::pair<std::string_view, HWND TForm1::*>, 12> kMembers{{
    {"StaticText1", &TForm1::StaticText1},
    {"Panel1", &TForm1::Panel1},
    {"Memo1", &TForm1::Memo1},
    {"SearchBtn", &TForm1::SearchBtn},
    {"Label2", &TForm1::Label2},
    {"ResultsMemo", &TForm1::ResultsMemo},
    {"Memo4", &TForm1::Memo4},
    {"TestList1", &TForm1::TestList1},
    {"TestList2", &TForm1::TestList2},
    {"Label3", &TForm1::Label3},
    {"RulesBox", &TForm1::RulesBox},
    {"LettersMemo", &TForm1::LettersMemo},
}};

struct WindowClassOf {
    const wchar_t* name;
    DWORD style;
    DWORD exStyle;
};

WindowClassOf ClassFor(const ControlSpec& entry)
{
    const ControlLooks& looks = entry.looks;
    const DWORD edge = looks.border ? WS_EX_CLIENTEDGE : 0;
    switch (entry.kind) {
    case ControlKind::StaticText:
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
        if (entry.scrollBars != ScrollBars::None) style |= WS_VSCROLL;
        return {L"EDIT", style, edge};
    }
    case ControlKind::Button:
        return {L"BUTTON", static_cast<DWORD>(looks.defaultButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), 0};
    case ControlKind::CheckListBox:
        // The list shows its scroll bar only when the items do not fit.
        return {L"LISTBOX",
                LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY | WS_VSCROLL, edge};
    }
    return {L"STATIC", 0, 0};
}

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

// Stable order of creation among siblings: tab order first, which is also
// the order Tab walks them in, then the controls without one.
bool ComesFirst(const ControlSpec& a, const ControlSpec& b)
{
    const auto key = [](const ControlSpec& c) { return c.tabOrder == kNoTabOrder ? INT_MAX : c.tabOrder; };
    return key(a) < key(b);
}

// Captions and the box each names. The accessibility layer names an edit
// box after the label just before it among its siblings, so a caption is
// made right before its box; being no tab stop, it leaves the tab order as
// it is. (A list box is named that way on Windows but not under Wine, where
// it cannot be checked: RulesBox keeps its place after the boxes.)
constexpr std::pair<std::string_view, std::string_view> kCaptions[] = {
    {"Label3", "LettersMemo"},
};

// Moves each caption among `rows` to just before the box it names.
void PutCaptionsBeforeTheirBoxes(std::vector<std::size_t>& rows, std::span<const ControlSpec> layout)
{
    const auto find = [&](std::string_view name) {
        return std::find_if(rows.begin(), rows.end(), [&](std::size_t row) { return layout[row].name == name; });
    };
    for (const auto& [caption, box] : kCaptions) {
        const auto label = find(caption);
        if (label == rows.end() || find(box) == rows.end()) continue;
        const std::size_t labelRow = *label;
        rows.erase(label);
        rows.insert(find(box), labelRow);
    }
}

}  // namespace

TForm1* Form1 = nullptr;

int ControlId(std::string_view name)
{
    const std::span<const ControlSpec> rows = Form1Controls();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].name == name) return kFirstControlId + static_cast<int>(row);
    }
    return 0;
}

int SystemDpi()
{
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

TForm1::TForm1() : TForm1(SystemDpi()) {}

TForm1::TForm1(int dpi)
    : dpi_(dpi > 0 ? dpi : 96),
      looks_(dpi_),
      notice_([this](const std::string& text) {
          // A window already gone shows no more notices.
          if (window_) ShowMessageBox(window_, text);
      })
{
    RegisterClasses();
    const std::span<const ControlSpec> rows = Form1Controls();
    layout_.assign(rows.begin(), rows.end());
    for (ControlSpec& row : layout_) row.bounds = ScaledRect(row.bounds, dpi_);
    controls_.assign(layout_.size(), nullptr);

    const WindowSpec& entry = Form1Window();
    designClient_ = {Scaled(entry.client.width, dpi_), Scaled(entry.client.height, dpi_)};
    RECT outer{0, 0, designClient_.width, designClient_.height};
    AdjustWindowRectEx(&outer, kFormStyle, FALSE, 0);
    const Size size{outer.right - outer.left, outer.bottom - outer.top};
    const Point origin = CentredPosition(
        Rect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}, size);
    CreateWindowExW(0, kFormClass, Utf16(entry.title).c_str(), kFormStyle, origin.x, origin.y, size.width,
                    size.height, nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (!window_) throw std::runtime_error("The main window could not be created");
    CreateControls("", window_);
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
    std::vector<std::size_t> children;
    for (std::size_t row = 0; row < layout_.size(); ++row) {
        if (layout_[row].parent == parent) children.push_back(row);
    }
    std::stable_sort(children.begin(), children.end(),
                     [&](std::size_t a, std::size_t b) { return ComesFirst(layout_[a], layout_[b]); });
    PutCaptionsBeforeTheirBoxes(children, layout_);
    for (const std::size_t row : children) {
        const HWND control = CreateControl(row, parentWindow);
        controls_[row] = control;
        for (const auto& [name, member] : kMembers) {
            if (name == layout_[row].name) this->*member = control;
        }
        CreateControls(layout_[row].name, control);
    }
}

HWND TForm1::CreateControl(std::size_t row, HWND parentWindow)
{
    // A label sized to its text is made at that size, so the first layout
    // has nothing to move.
    if (layout_[row].kind == ControlKind::Label && layout_[row].looks.autoSize) FitLabelToText(row);
    const ControlSpec& entry = layout_[row];
    const WindowClassOf kind = ClassFor(entry);
    DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | kind.style;
    if (entry.tabStop) style |= WS_TABSTOP;
    const std::wstring caption = entry.kind == ControlKind::Memo ? std::wstring() : Utf16(entry.text);
    const HWND control =
        CreateWindowExW(kind.exStyle, kind.name, caption.c_str(), style, entry.bounds.left, entry.bounds.top,
                        entry.bounds.width, entry.bounds.height, parentWindow,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(entry.name))),
                        GetModuleHandleW(nullptr), this);
    if (!control) throw std::runtime_error("A control of the main window could not be created");
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(looks_.Font(FontOf(row))), FALSE);
    switch (entry.kind) {
    case ControlKind::Memo:
        AttachMemo(control);
        if (entry.looks.maxLength > 0) SendMessageW(control, EM_SETLIMITTEXT, entry.looks.maxLength, 0);
        SetMemoText(control, entry.text);
        break;
    case ControlKind::CheckListBox:
        AttachRulesBox(control, Scaled(Form1Controls()[row].looks.itemHeight, dpi_));
        for (const std::string_view item : RulesBoxItems()) AddRule(control, item);
        break;
    default:
        break;
    }
    return control;
}

void TForm1::FitLabelToText(std::size_t row)
{
    const std::wstring text = Utf16(layout_[row].text);
    // A memory DC like the screen measures as the label's own DC would.
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, looks_.Font(FontOf(row)));
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    DeleteDC(dc);
    layout_[row].bounds.width = extent.cx;
    layout_[row].bounds.height = metrics.tmHeight;
}

HWND TForm1::Control(std::string_view name) const
{
    for (std::size_t row = 0; row < layout_.size(); ++row) {
        if (layout_[row].name == name) return controls_[row];
    }
    return nullptr;
}

int TForm1::RowOf(HWND window) const
{
    if (!window) return -1;
    const auto found = std::find(controls_.begin(), controls_.end(), window);
    return found == controls_.end() ? -1 : static_cast<int>(found - controls_.begin());
}

COLORREF TForm1::BackgroundOf(std::size_t row) const
{
    // A control that takes its parent's colour takes its parent's parent's
    // when that one does too, up to the window.
    const ControlSpec* entry = &layout_[row];
    while (entry->background.source == Colour::Source::Parent) {
        if (entry->parent.empty()) return ColourRef(Form1Window().background);
        const int parent = RowOf(Control(entry->parent));
        if (parent < 0) return ColourRef(Form1Window().background);
        entry = &layout_[static_cast<std::size_t>(parent)];
    }
    return ColourRef(entry->background);
}

const FontSpec& TForm1::FontOf(std::size_t row) const
{
    const ControlSpec* entry = &layout_[row];
    while (!entry->font) {
        if (entry->parent.empty()) return *Form1Window().font;
        const int parent = RowOf(Control(entry->parent));
        if (parent < 0) return *Form1Window().font;
        entry = &layout_[static_cast<std::size_t>(parent)];
    }
    return *entry->font;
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
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
        return OnCtlColor(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_SETCURSOR:
        if (OnSetCursor(reinterpret_cast<HWND>(wParam), LOWORD(lParam))) return TRUE;
        break;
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
        SetWindowPos(controls_[row], nullptr, to.left, to.top, to.width, to.height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void TForm1::OnCommand(int id, int code, HWND control)
{
    if (control && control == SearchBtn && code == BN_CLICKED) {
        SearchBtnClick(control);
    } else if (control && control == StaticText1 && code == STN_CLICKED) {
        StaticText1Click(control);
    } else if (id == IDOK && !control && GetFocus() == SearchBtn) {
        // Return on the focused button: the dialog keys send it as IDOK,
        // since the window has no default button.
        SearchBtnClick(SearchBtn);
    }
}

LRESULT TForm1::OnCtlColor(HDC dc, HWND control)
{
    const int row = RowOf(control);
    if (row < 0) return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    const COLORREF background = BackgroundOf(static_cast<std::size_t>(row));
    SetTextColor(dc, ColourRef(FontOf(static_cast<std::size_t>(row)).colour));
    SetBkColor(dc, background);
    return reinterpret_cast<LRESULT>(looks_.Brush(background));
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
    if (row >= 0 && layout_[static_cast<std::size_t>(row)].kind == ControlKind::CheckListBox)
        DrawRule(item, BackgroundOf(static_cast<std::size_t>(row)));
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

void TForm1::OnDestroy()
{
    if (TWin32Application* application = Win32Application(); application && application->MainWindow() == window_)
        application->Terminate();
}

void TForm1::StaticText1Click(HWND /*sender*/) { OpenWebAddress(window_, std::string(kLinkAddress)); }

namespace {

// The window as the Search click sees it: the boxes' texts are read once
// per click and kept here until it returns.
class Win32SearchWindow final : public SearchWindow {
public:
    Win32SearchWindow(const TForm1& form, HWND window, const ShowMessage& notice)
        : form_(form), window_(window), notice_(notice), results_(form.ResultsMemo)
    {
    }
    std::vector<bool> RuleFlags() override { return vowlix::win32::RuleFlags(form_.RulesBox); }
    std::string_view ReadBox(SearchBox box) override
    {
        const auto index = static_cast<std::size_t>(box);
        const HWND edits[] = {form_.LettersMemo, form_.TestList1, form_.TestList2};
        texts_[index] = MemoText(edits[index]);
        return texts_[index];
    }
    void ClearResults() override { results_.Clear(); }
    void AppendResults(const std::vector<std::string>& lines) override
    {
        for (const std::string& line : lines) results_.Append(line);
        results_.Flush();
    }
    bool ShowNotice(const std::string& text) override
    {
        notice_(text);
        // The box ends with its owner: a main window destroyed meanwhile
        // ends the search.
        return IsWindow(window_) != FALSE;
    }

private:
    const TForm1& form_;
    HWND window_;
    const ShowMessage& notice_;
    MemoReport results_;
    std::string texts_[3];
};

}  // namespace

void TForm1::SearchBtnClick(HWND /*sender*/)
{
    Win32SearchWindow window(*this, window_, notice_);
    SearchClick(window);
}

}  // namespace vowlix::win32
