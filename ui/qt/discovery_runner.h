// Finding the shared property on the Qt window: the columns read on the
// window's thread, the work on a thread of its own, the report written
// back on the window's thread once it is done.
#pragma once

#include <QObject>
#include <QWidget>

#include <atomic>
#include <functional>
#include <thread>

#include "ui/discovery_click.h"
#include "ui/qt/announcer.h"
#include "ui/qt/search_window.h"

namespace vowlix {

class DiscoveryRunner final : public QObject {
    Q_OBJECT
public:
    DiscoveryRunner(const QtSearchWindow::Controls& controls, QWidget& window);
    // Stops a running discovery and waits for its thread.
    ~DiscoveryRunner() override;

    bool Running() const { return worker_.joinable(); }
    // While `busy` says so, no discovery starts.
    void SetBusy(std::function<bool()> busy) { busy_ = std::move(busy); }
    // Shows "Finding..." in the results box and starts; ignored while one
    // runs or the window is busy.
    void Start();
    // Stops a running discovery and waits for its thread; its report never
    // comes. With `tell`, the results box and the screen reader say so.
    void Stop(bool tell);

signals:
    void runningChanged(bool running);

private:
    void Finish(unsigned run, const DiscoveryReport& report);
    // Writes `lines` into the results box, then says `said` through `by`.
    void Write(const std::vector<std::string>& lines, const std::string& said, Announcer& by);

    QtSearchWindow::Controls controls_;
    NoticeAction noNotice_;
    // One for the start and one for the end: a screen reader reads a
    // notification's text some time after it shows, so one notification
    // told the end at once would lose the start's text.
    Announcer* starting_;
    Announcer* ending_;
    std::function<bool()> busy_;
    std::thread worker_;
    std::atomic<bool> cancel_{false};
    unsigned run_ = 0;  // counts the runs, so a stopped run's report is dropped
};

}  // namespace vowlix
