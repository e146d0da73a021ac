// Finding the shared property on the Win32 window: the columns read on the
// window's thread, the work on a thread of its own, which posts its end
// back; the report written on the window's thread.
#pragma once

#include <windows.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "puzzle/rules.h"
#include "ui/discovery_click.h"
#include "ui/win32/search_window.h"

namespace vowlix::win32 {

class DiscoveryRunner {
public:
    // Posted to the main window when the work ends; wParam its run.
    static constexpr UINT kDoneMessage = WM_APP + 1;

    // `form` is the main window; `controls` its boxes (the announcer
    // unused: the runner has its own two).
    DiscoveryRunner(HWND form, const Win32SearchWindow::Controls& controls);
    // Stops a running discovery and waits for its thread.
    ~DiscoveryRunner();
    DiscoveryRunner(const DiscoveryRunner&) = delete;
    DiscoveryRunner& operator=(const DiscoveryRunner&) = delete;

    bool Running() const { return worker_.joinable(); }
    // Shows "Finding..." in the results box and starts; ignored while one
    // runs.
    void Start();
    // Stops a running discovery and waits for its thread; its report never
    // comes. With `tell`, the results box and the screen reader say so.
    void Stop(bool tell);
    // The work of run `run` has ended: its report into the results box.
    void Finish(WPARAM run);

private:
    void Write(const std::vector<std::string>& lines, const std::string& said, HWND announcer);

    HWND form_;
    Win32SearchWindow::Controls controls_;
    ShowMessage noNotice_;
    // One for the start and one for the end, so that a quick end leaves the
    // start's text for a screen reader that reads it late.
    HWND starting_;
    HWND ending_;
    std::thread worker_;
    std::atomic<bool> cancel_{false};
    unsigned run_ = 0;        // counts the runs, so a stopped run's end is dropped
    DiscoveryReport report_;  // written by the worker, read once it is joined
};

}  // namespace vowlix::win32
