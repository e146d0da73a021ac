// Test-side driving of Win32 windows.
#include "tests/win32/gui_driver.h"

#include <cstdint>
#include <cstdio>

#include "platform/win32/utf16.h"

namespace vowlix::win32::testing {

// The reported length leaves out the terminator and may exceed the real one, so the buffer gets
// one extra slot and is then cut to the count copied: "OK" gives length 2, a buffer of 3 and a
// result of 2. A failed copy gives an empty string.
std::string WindowText(HWND window)
{
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return Utf8(text);
}

RECT BoundsInParent(HWND window)
{
    RECT bounds{};
    GetWindowRect(window, &bounds);
    // A RECT is laid out as two POINTs, so a count of 2 converts both corners. With no parent the
    // result stays in screen coordinates.
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
}

// Drains the calling thread's queue and returns once it is empty, so it must run on the thread
// that owns `form`.
void Pump(HWND form)
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // The dialog manager gets each message first, for keys such as Tab; what it handles must
        // not be dispatched again.
        if (IsDialogMessageW(form, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

namespace {

// The pixels `screen`, a DC of `window` of `width` x `height`, shows; the
// DC is released.
Pixels Capture(HWND window, HDC screen, int width, int height)
{
    Pixels pixels;
    pixels.width = width;
    pixels.height = height;
    if (pixels.width <= 0 || pixels.height <= 0) {
        ReleaseDC(window, screen);
        return {};
    }
    BITMAPINFO format{};
    // The negative height makes the bitmap top-down, so pixel (x, y) lands at index y * width + x.
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), pixels.width, -pixels.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    const HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(screen, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, pixels.width, pixels.height, screen, 0, 0, SRCCOPY);
    // GDI may batch the BitBlt; the flush completes it before the bits are read directly.
    GdiFlush();
    const auto* bgra = static_cast<const std::uint32_t*>(bits);
    pixels.rows.resize(static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height));
    for (std::size_t i = 0; i < pixels.rows.size(); ++i) {
        const std::uint32_t p = bgra[i];
        // The source holds red in the high colour byte, a COLORREF in the low one: 0x00112233
        // becomes 0x00332211.
        pixels.rows[i] = RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    // A bitmap can't be deleted while selected into a DC, and `bits` dies with it, so this follows
    // the copy loop.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, screen);
    return pixels;
}

}  // namespace

Pixels CaptureClient(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    return Capture(window, GetDC(window), client.right, client.bottom);
}

Pixels CaptureWindow(HWND window)
{
    RECT bounds{};
    GetWindowRect(window, &bounds);
    return Capture(window, GetWindowDC(window), bounds.right - bounds.left, bounds.bottom - bounds.top);
}

// Shift is set in the calling thread's key state because posted key messages don't change it. The
// state must hold until Pump has handled both messages, and Shift is left up afterwards.
void PressKey(HWND form, UINT virtualKey, bool shift)
{
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    keys[VK_LSHIFT] = keys[VK_SHIFT];
    SetKeyboardState(keys);
    const HWND target = GetFocus();
    const UINT scan = MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC);
    // The low word is the repeat count, with the scan code above it; the key-up adds the
    // previous-state and transition bits. Scan code 0x0F gives 0x000F0001, then 0xC00F0001.
    PostMessageW(target, WM_KEYDOWN, virtualKey, 1 | (scan << 16));
    PostMessageW(target, WM_KEYUP, virtualKey, 1 | (scan << 16) | (1u << 30) | (1u << 31));
    Pump(form);
    keys[VK_SHIFT] = keys[VK_LSHIFT] = 0;
    SetKeyboardState(keys);
}

void Click(HWND form, HWND control, int x, int y)
{
    // Both go through the queue: a list box waits in its drag detection for
    // the button to come up, and finds it there.
    PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    PostMessageW(control, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    Pump(form);
}

void ClickRule(HWND form, HWND rulesBox, int index, bool onCheckBox)
{
    RECT item{};
    SendMessageW(rulesBox, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
    const int height = item.bottom - item.top;
    // The check box is taken to be a square as wide as the item is high. For an item at left 0,
    // top 40, bottom 60, the click lands at (10, 50) on the box or (60, 50) beside it.
    const int x = onCheckBox ? item.left + height / 2 : item.left + height + 40;
    Click(form, rulesBox, x, item.top + height / 2);
}

namespace {

struct BoxSearch {
    HWND box = nullptr;
};

BOOL CALLBACK IsBox(HWND window, LPARAM param)
{
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (std::wstring_view(className) == L"#32770" && IsWindowVisible(window)) {
        reinterpret_cast<BoxSearch*>(param)->box = window;
        // FALSE ends the enumeration, so the first visible match is kept.
        return FALSE;
    }
    return TRUE;
}

}  // namespace

HWND FindBox(DWORD guiThread)
{
    BoxSearch search;
    EnumThreadWindows(guiThread, IsBox, reinterpret_cast<LPARAM>(&search));
    return search.box;
}

BoxCloser::BoxCloser(DWORD guiThread, HWND watched)
    : guiThread_(guiThread), watched_(watched), thread_([this] { Watch(); })
{
}

BoxCloser::~BoxCloser() { Stop(); }

// Joining before `seen_` is read keeps the watching thread from appending during the copy. A
// second call, as from the destructor, skips the join.
std::vector<SeenBox> BoxCloser::Stop()
{
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    return seen_;
}

void BoxCloser::Watch()
{
    while (!stop_) {
        const HWND box = FindBox(guiThread_);
        if (!box) {
            Sleep(10);
            continue;
        }
        SeenBox seen;
        // Everything is recorded before the click, since the handles may be gone once the box
        // closes.
        seen.caption = WindowText(box);
        seen.text = WindowText(GetDlgItem(box, 0xFFFF));
        GetWindowRect(box, &seen.bounds);
        GetWindowRect(GetDlgItem(box, IDOK), &seen.okBounds);
        if (watched_) seen.ownerText = WindowText(watched_);
        seen_.push_back(seen);
        // The wait after the click keeps a box that is still closing from being found and recorded
        // twice.
        SendMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
        while (!stop_ && IsWindow(box)) Sleep(5);
    }
}

Watchdog::Watchdog(std::chrono::seconds limit)
    : thread_([this, limit] {
          std::unique_lock lock(mutex_);
          // The predicate covers spurious wakeups and a finish before the wait begins; the result
          // is false only if the limit passes with `finished_` unset.
          if (!done_.wait_for(lock, limit, [this] { return finished_; })) {
              std::fprintf(stderr, "watchdog: the test hung; ending it\n");
              // TerminateProcess runs no exit handlers, so the message is flushed first.
              std::fflush(stderr);
              TerminateProcess(GetCurrentProcess(), 3);
          }
      })
{
}

Watchdog::~Watchdog()
{
    {
        // Setting the flag under the mutex prevents a lost wakeup between the predicate check and
        // the wait.
        std::lock_guard lock(mutex_);
        finished_ = true;
    }
    done_.notify_one();
    thread_.join();
}

}  // namespace vowlix::win32::testing
