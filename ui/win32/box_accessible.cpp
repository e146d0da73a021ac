// The window's boxes to a screen reader: the system's objects, wrapped.
#include "ui/win32/box_accessible.h"

#include <oleacc.h>

#include <string>
#include <string_view>

#include "platform/win32/utf16.h"
#include "ui/win32/rules_box.h"

namespace vowlix::win32 {
namespace {

// Answers a WM_GETOBJECT request for a control's client area by wrapping the system's standard
// accessible object in one that puts in its own name, role or rows. A control must first be tied
// to its layout row through a window property, or AnswerGetObject declines the request; the alert
// path needs no row and takes its name from the control's text. Both paths meet in AnswerWrapped,
// which passes the wrapper to LresultFromObject. For a rules list the wrapper keeps no copy of the
// rows: it asks the list box by message on each call, and a row's child ID is its list index plus
// one.
constexpr wchar_t kRowProperty[] = L"Vowlix.LayoutRow";

// The accessibility library and the strings it hands out, loaded from the
// system folder the first time a screen reader asks: most starts have none,
// and under Wine the two libraries cost a fifth of the start-up.
struct AccessibilityLibrary {
    // decltype takes each signature and calling convention from the SDK's declaration without
    // calling the function, so the pointers can be filled at run time.
    decltype(&CreateStdAccessibleObject) createStdAccessibleObject = nullptr;
    decltype(&LresultFromObject) lresultFromObject = nullptr;
    decltype(&SysAllocStringLen) sysAllocStringLen = nullptr;
};

// Returns null if the folder, the library or the function can't be had. A library loaded here is
// never freed, so the pointers taken from it stay good for the life of the process.
FARPROC SystemFunction(const wchar_t* library, const char* name)
{
    wchar_t path[MAX_PATH];
    const UINT length = GetSystemDirectoryW(path, MAX_PATH);
    // When the buffer is too small, the call returns the size it needs and leaves no usable path,
    // so a length of MAX_PATH or more counts as failure, like 0.
    if (length == 0 || length >= MAX_PATH) return nullptr;
    const std::wstring file = std::wstring(path, length) + L"\\" + library;
    HMODULE module = GetModuleHandleW(file.c_str());
    if (!module) module = LoadLibraryW(file.c_str());
    return module ? GetProcAddress(module, name) : nullptr;
}

template <class Function>
void Resolve(Function& function, const wchar_t* library, const char* name)
{
    // Through a plain function pointer: the cast between unrelated function
    // types is what GetProcAddress asks for.
    function = reinterpret_cast<Function>(reinterpret_cast<void (*)()>(SystemFunction(library, name)));
}

// Null members when a library or function is missing.
const AccessibilityLibrary& Accessibility()
{
    // Runs once, on the first call, and a failure is kept too: a function not found then stays
    // null until the process ends.
    static const AccessibilityLibrary library = [] {
        AccessibilityLibrary found;
        Resolve(found.createStdAccessibleObject, L"oleacc.dll", "CreateStdAccessibleObject");
        Resolve(found.lresultFromObject, L"oleacc.dll", "LresultFromObject");
        Resolve(found.sysAllocStringLen, L"oleaut32.dll", "SysAllocStringLen");
        return found;
    }();
    return library;
}

// Only made once the library is there (AnswerGetObject).
BSTR ToBstr(std::wstring_view text)
{
    // The length is passed along, so the view needs no terminating null. The string belongs to
    // whoever receives it, which for the methods below is the client that asked.
    return Accessibility().sysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

// Hands every question to the system's object of the control, but the name
// of the control itself and, in a rules list, everything about its rows.
class BoxAccessible final : public IAccessible {
public:
    // `role`, unless 0, is the control's own in place of the system's.
    BoxAccessible(HWND control, IAccessible* system, std::wstring name, bool rules, LONG role = 0)
        : control_(control), system_(system), name_(std::move(name)), rules_(rules), role_(role)
    {
    }
    // A copy would release system_ a second time in its destructor.
    BoxAccessible(const BoxAccessible&) = delete;
    BoxAccessible& operator=(const BoxAccessible&) = delete;

    // IUnknown. The enumerator of the system's object would list its own
    // children: without one, a client asks for them by index.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (!object) return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        // The window behind the object is the system object's to tell. Any other interface not
        // listed above, IEnumVARIANT among them, is refused below.
        if (iid == IID_IOleWindow) return system_->QueryInterface(iid, object);
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The count is kept in a local because the object, and references_ with it, may be gone by
        // the return.
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }

    // IDispatch: no type information; clients call IAccessible directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        if (!count) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return system_->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override
    {
        if (!rules_) return system_->get_accChildCount(count);
        if (!count) return E_POINTER;
        *count = RowCount();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override
    {
        // S_FALSE with a null object tells the client that the child exists but has to be asked
        // about through this object, by its child ID.
        if (!rules_) return system_->get_accChild(child, object);
        if (!object) return E_POINTER;
        *object = nullptr;
        // The rows are simple elements of the list, with no object of their own.
        return Row(child) >= 0 ? S_FALSE : E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        if (!name) return E_POINTER;
        // The control's own name is the one given when the wrapper was made, while a row's text is
        // read from the list at each call. With rows, child 3 gives the text at index 2.
        if (IsSelf(child)) {
            *name = ToBstr(name_);
            return S_OK;
        }
        if (!rules_) return system_->get_accName(child, name);
        const int row = Row(child);
        if (row < 0) return E_INVALIDARG;
        *name = ToBstr(RowText(row));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        return system_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override
    {
        return system_->get_accDescription(child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        // Comes before the rules test so that a given role wins for the control itself; an alert
        // is wrapped with ROLE_SYSTEM_ALERT and no rules. Children still get their role from the
        // code below.
        if (role_ != 0 && IsSelf(child)) {
            if (!role) return E_POINTER;
            role->vt = VT_I4;
            role->lVal = role_;
            return S_OK;
        }
        if (!rules_) return system_->get_accRole(child, role);
        if (!role) return E_POINTER;
        if (!IsSelf(child) && Row(child) < 0) return E_INVALIDARG;
        role->vt = VT_I4;
        role->lVal = IsSelf(child) ? ROLE_SYSTEM_LIST : ROLE_SYSTEM_CHECKBUTTON;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        // The list's own state is left to the system's object; only a row's is put together here,
        // from the selection, the focus and the tick.
        if (!rules_ || IsSelf(child)) return system_->get_accState(child, state);
        if (!state) return E_POINTER;
        const int row = Row(child);
        if (row < 0) return E_INVALIDARG;
        LONG flags = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
        // With nothing selected CurrentRow is LB_ERR, which is -1 and can't equal a valid row. A
        // row counts as focused only when it is the current one and the list has the focus.
        if (CurrentRow() == row) {
            flags |= STATE_SYSTEM_SELECTED;
            if (GetFocus() == control_) flags |= STATE_SYSTEM_FOCUSED;
        }
        if (RuleTicked(control_, row)) flags |= STATE_SYSTEM_CHECKED;
        state->vt = VT_I4;
        state->lVal = flags;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override
    {
        return system_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override
    {
        return system_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* keys) override
    {
        return system_->get_accKeyboardShortcut(child, keys);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override
    {
        if (!rules_) return system_->get_accFocus(focus);
        if (!focus) return E_POINTER;
        // Focus elsewhere gives VT_EMPTY and S_FALSE. With the focus here, the answer is the
        // current row's child ID, or the list itself when no row is current: index 0 gives 1, and
        // -1 gives CHILDID_SELF.
        if (GetFocus() != control_) {
            focus->vt = VT_EMPTY;
            return S_FALSE;
        }
        const int row = CurrentRow();
        focus->vt = VT_I4;
        focus->lVal = row >= 0 ? row + 1 : CHILDID_SELF;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override
    {
        if (!rules_) return system_->get_accSelection(selection);
        if (!selection) return E_POINTER;
        const int row = CurrentRow();
        if (row < 0) {
            selection->vt = VT_EMPTY;
            return S_FALSE;
        }
        selection->vt = VT_I4;
        selection->lVal = row + 1;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        if (!rules_ || IsSelf(child)) return system_->get_accDefaultAction(child, action);
        if (!action) return E_POINTER;
        const int row = Row(child);
        if (row < 0) return E_INVALIDARG;
        *action = ToBstr(RuleTicked(control_, row) ? L"Uncheck" : L"Check");
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override
    {
        if (!rules_ || IsSelf(child)) return system_->accSelect(flags, child);
        const int row = Row(child);
        if (row < 0) return E_INVALIDARG;
        if (flags & SELFLAG_TAKEFOCUS) SetFocus(control_);
        // The list has one current row, so adding to the selection does the same as taking it.
        // Other selection flags change nothing and still return S_OK. LB_SETCURSEL sends the
        // parent no LBN_SELCHANGE.
        if (flags & (SELFLAG_TAKESELECTION | SELFLAG_ADDSELECTION)) SendMessageW(control_, LB_SETCURSEL, row, 0);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override
    {
        if (!rules_ || IsSelf(child)) return system_->accLocation(left, top, width, height, child);
        if (!left || !top || !width || !height) return E_POINTER;
        const int row = Row(child);
        RECT item{};
        if (row < 0 || SendMessageW(control_, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&item)) == LB_ERR)
            return E_INVALIDARG;
        // LB_GETITEMRECT answers in client coordinates, and clients expect screen ones. The
        // rectangle is mapped as two points: an item from (10, 20) to (110, 36) in a list whose
        // client area starts at (300, 200) on screen gives left 310, top 220, width 100 and height
        // 16.
        MapWindowPoints(control_, nullptr, reinterpret_cast<POINT*>(&item), 2);
        *left = item.left;
        *top = item.top;
        *width = item.right - item.left;
        *height = item.bottom - item.top;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override
    {
        return system_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override
    {
        if (!rules_) return system_->accHitTest(x, y, child);
        if (!child) return E_POINTER;
        POINT point{x, y};
        ScreenToClient(control_, &point);
        RECT client{};
        GetClientRect(control_, &client);
        // Points off the client area, such as on the border or a scroll bar, are the system
        // object's to answer. This also keeps negative coordinates out of the 16-bit halves packed
        // below.
        if (!PtInRect(&client, point)) return system_->accHitTest(x, y, child);
        const LRESULT hit = SendMessageW(control_, LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y));
        child->vt = VT_I4;
        // The low word is the index of the nearest item, so it counts only when the high word is
        // 0: a hit on index 4 gives child 5, and a non-zero high word gives the list itself.
        child->lVal = HIWORD(hit) == 0 ? LOWORD(hit) + 1 : CHILDID_SELF;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        if (!rules_ || IsSelf(child)) return system_->accDoDefaultAction(child);
        const int row = Row(child);
        if (row < 0) return E_INVALIDARG;
        ToggleRule(control_, row);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return system_->put_accValue(child, value);
    }

private:
    // Private, so that the object can go only through Release. It gives back the reference to the
    // system's object that AnswerWrapped handed over.
    ~BoxAccessible() { system_->Release(); }

    // CHILDID_SELF is 0, which Row refuses, so methods that serve both the list and its rows have
    // to test this before calling Row.
    static bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }
    int RowCount() const { return static_cast<int>(SendMessageW(control_, LB_GETCOUNT, 0, 0)); }
    int CurrentRow() const { return static_cast<int>(SendMessageW(control_, LB_GETCURSEL, 0, 0)); }
    // The list index of a row's child ID, or -1.
    int Row(const VARIANT& child) const
    {
        // Child IDs start at 1: in a list of 5 rows, 1 gives index 0 and 5 gives index 4, while 0
        // and 6 give -1. The count is read each time, so an ID kept from a longer list is refused.
        if (child.vt != VT_I4 || child.lVal < 1 || child.lVal > RowCount()) return -1;
        return static_cast<int>(child.lVal - 1);
    }
    std::wstring RowText(int row) const
    {
        const auto length = SendMessageW(control_, LB_GETTEXTLEN, row, 0);
        if (length <= 0) return {};
        // LB_GETTEXTLEN leaves out the terminating null that LB_GETTEXT writes, hence the extra
        // unit: a text of 6 units needs a buffer of 7 and is cut back to 6 afterwards. An error
        // from either message gives an empty text.
        std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
        const auto copied = SendMessageW(control_, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text.data()));
        text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
        return text;
    }

    // Starts at 1 for the code that makes the object, which has to release that reference itself.
    LONG references_ = 1;
    HWND control_;
    IAccessible* system_;
    std::wstring name_;
    bool rules_;
    LONG role_;
};

// Answers WM_GETOBJECT with the system's object of `control`, wrapped.
bool AnswerWrapped(HWND control, WPARAM wParam, std::wstring_view name, bool rules, LONG role, LRESULT& result)
{
    const AccessibilityLibrary& library = Accessibility();
    // All three are checked before anything is made, as the wrapper's methods call ToBstr without
    // a test of their own.
    if (!library.createStdAccessibleObject || !library.lresultFromObject || !library.sysAllocStringLen) return false;
    IAccessible* system = nullptr;
    if (FAILED(library.createStdAccessibleObject(control, OBJID_CLIENT, __uuidof(IAccessible),
                                                 reinterpret_cast<void**>(&system))))
        return false;
    // Nothing may escape into the system's code that sent the message: out
    // of memory, the control answers as it would unwrapped.
    BoxAccessible* wrapped = nullptr;
    // Until the constructor has run, the system's object still belongs to this function, so a
    // throw has to release it here; afterwards the wrapper's destructor does.
    try {
        wrapped = new BoxAccessible(control, system, std::wstring(name), rules, role);
    } catch (...) {
        system->Release();
        return false;
    }
    result = library.lresultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(wrapped));
    // Drops the reference from creation. LresultFromObject took what it needs for the client, so
    // the wrapper lives until the client lets go, or goes at once if the call failed.
    wrapped->Release();
    return true;
}

}  // namespace

void SetAccessibleRow(HWND control, const ControlSpec& row)
{
    // The property holds the bare pointer, not a copy of the row. The cast only fits the handle
    // type SetPropW takes; AnswerGetObject reads it back as const.
    SetPropW(control, kRowProperty, const_cast<ControlSpec*>(&row));
}

// Window properties have to be removed before the window is gone. After this AnswerGetObject finds
// no row and leaves requests to the control's own procedure.
void ClearAccessibleRow(HWND control) { RemovePropW(control, kRowProperty); }

bool AnswerGetObject(HWND control, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    // Object IDs are 32-bit and OBJID_CLIENT is negative, so in a 64-bit process lParam may arrive
    // with or without its sign extended. Cutting it to a LONG makes both forms compare equal.
    if (static_cast<LONG>(lParam) != OBJID_CLIENT) return false;
    const auto* row = static_cast<const ControlSpec*>(GetPropW(control, kRowProperty));
    if (!row) return false;
    // Only a CheckListBox row turns on the handling of rows, and role 0 leaves the control's role
    // to the code that asks the system's object.
    return AnswerWrapped(control, wParam, Utf16(SpokenName(*row)), row->kind == ControlKind::CheckListBox, 0, result);
}

bool AnswerAlertGetObject(HWND control, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (static_cast<LONG>(lParam) != OBJID_CLIENT) return false;
    // The text is read at each request, so the alert carries the words the control holds at that
    // moment. The extra unit is for the terminating null, and an empty control gives an empty
    // name.
    const int length = GetWindowTextLengthW(control);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), length + 1)));
    return AnswerWrapped(control, wParam, text, false, ROLE_SYSTEM_ALERT, result);
}

}  // namespace vowlix::win32
