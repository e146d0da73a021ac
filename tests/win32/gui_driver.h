// Drives a real Win32 window from a test: messages through the same loop
// the program runs, modal boxes found among the GUI thread's windows and
// closed with their OK button, and a watchdog against hangs.
#pragma once

#include <windows.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vowlix::win32::testing {

std::string WindowText(HWND window);

// A window's bounds relative to its parent's client area.
RECT BoundsInParent(HWND window);

// Runs the queued messages of this thread as the program's loop does,
// dialog keys of `form` included.
void Pump(HWND form);

// The pixels of a window's client area as they are on the screen.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> rows;  // row by row from the top
    COLORREF At(int x, int y) const { return rows[static_cast<std::size_t>(y * width + x)]; }
};
Pixels CaptureClient(HWND window);
// The same for the whole window, its frame and scroll bars included.
Pixels CaptureWindow(HWND window);

// A key press sent to the focused control, with Shift held or not.
void PressKey(HWND form, UINT virtualKey, bool shift = false);

// A left click at client point (x, y) of `control`.
void Click(HWND form, HWND control, int x, int y);

// A click on rule `index` of the rules list `rulesBox`: on its check box, or
// on its text.
void ClickRule(HWND form, HWND rulesBox, int index, bool onCheckBox);

// The visible modal box ("#32770") among `guiThread`'s windows, or nullptr.
HWND FindBox(DWORD guiThread);

// What a modal box showed while it was open.
struct SeenBox {
    std::string caption;
    std::string text;
    RECT bounds{};
    RECT okBounds{};        // its OK button, on the screen
    std::string ownerText;  // the watched control's text while the box was open
};

// Watches `guiThread` for modal boxes ("#32770") and closes each one with its
// OK button, as a user would, noting what it showed. Stop() returns them.
class BoxCloser {
public:
    explicit BoxCloser(DWORD guiThread, HWND watched = nullptr);
    ~BoxCloser();
    BoxCloser(const BoxCloser&) = delete;
    BoxCloser& operator=(const BoxCloser&) = delete;
    std::vector<SeenBox> Stop();

private:
    void Watch();
    DWORD guiThread_;
    HWND watched_;
    std::atomic<bool> stop_{false};
    std::vector<SeenBox> seen_;
    std::thread thread_;
};

// Ends the process when a test takes longer than `limit`: a hung window must
// fail the test, not stall the run.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit = std::chrono::seconds(30));
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

}  // namespace vowlix::win32::testing
