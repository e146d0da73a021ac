// Finding the shared property on the Win32 window, on a thread of its own.
#include "ui/win32/discovery_runner.h"

#include "ui/discovery_texts.h"
#include "ui/win32/announcer.h"

namespace vowlix::win32 {

DiscoveryRunner::DiscoveryRunner(HWND form, const Win32SearchWindow::Controls& controls)
    : form_(form),
      controls_(controls),
      noNotice_([](const std::string&) {}),
      starting_(MakeAnnouncer(form)),
      ending_(MakeAnnouncer(form))
{
}

DiscoveryRunner::~DiscoveryRunner()
{
    cancel_ = true;
    if (worker_.joinable()) worker_.join();
}

void DiscoveryRunner::Start()
{
    if (Running()) return;
    Win32SearchWindow window(form_, controls_, noNotice_);
    DiscoveryColumns columns = ReadDiscoveryColumns(window);
    cancel_ = false;
    const unsigned run = ++run_;
    worker_ = std::thread([this, run, columns = std::move(columns)] {
        report_ = FindSharedProperty(columns, cancel_);
        // Posted, never sent: the window's thread may be waiting for this
        // one to end. Lost with a window gone, which waits for it too.
        PostMessageW(form_, kDoneMessage, run, 0);
    });
    Write({std::string(kFindingText)}, std::string(kFindingText), starting_);
}

void DiscoveryRunner::Stop(bool tell)
{
    if (!Running()) return;
    cancel_ = true;
    worker_.join();
    ++run_;
    if (tell) Write({std::string(kFindingStoppedText)}, std::string(kFindingStoppedText), ending_);
}

void DiscoveryRunner::Finish(WPARAM run)
{
    if (run != run_ || !Running()) return;
    worker_.join();
    Write(report_.lines, report_.summary, ending_);
}

void DiscoveryRunner::Write(const std::vector<std::string>& lines, const std::string& said, HWND announcer)
{
    Win32SearchWindow::Controls controls = controls_;
    controls.announcer = announcer;
    Win32SearchWindow window(form_, controls, noNotice_);
    window.ClearResults();
    window.AppendResults(lines);
    // The caret and the view at the start, where the rarest feature is.
    SendMessageW(controls_.results, EM_SETSEL, 0, 0);
    SendMessageW(controls_.results, EM_SCROLLCARET, 0, 0);
    window.Announce(said);
}

}  // namespace vowlix::win32
