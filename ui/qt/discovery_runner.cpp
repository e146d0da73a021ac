// Finding the shared property on the Qt window, on a thread of its own.
#include "ui/qt/discovery_runner.h"

#include <QCoreApplication>

#include <utility>

#include "ui/discovery_texts.h"

namespace vowlix {

// Keeps widget work on the window's thread: Start reads the columns there, a worker searches them,
// and the report returns as a queued call to Finish. A run lasts as long as worker_ is joinable;
// Stop or Finish, whichever comes first, joins it and emits runningChanged(false).
DiscoveryRunner::DiscoveryRunner(const QtSearchWindow::Controls& controls, QWidget& window)
    : QObject(&window), controls_(controls), starting_(new Announcer(&window)), ending_(new Announcer(&window))
{
    starting_->setObjectName(QStringLiteral("DiscoveryStarting"));
    ending_->setObjectName(QStringLiteral("DiscoveryEnding"));
}

DiscoveryRunner::~DiscoveryRunner()
{
    // Set before the join, as the worker is handed cancel_ to look at. Destroying worker_ while
    // still joinable would end the program.
    cancel_ = true;
    if (worker_.joinable()) worker_.join();
}

void DiscoveryRunner::Start()
{
    if (Running() || (busy_ && busy_())) return;
    QtSearchWindow window(controls_, noNotice_);
    DiscoveryColumns columns = ReadDiscoveryColumns(window);
    // A stopped run leaves this true, so it is cleared before the new thread starts.
    cancel_ = false;
    const unsigned run = ++run_;
    worker_ = std::thread([this, run, columns = std::move(columns)] {
        DiscoveryReport report = FindSharedProperty(columns, cancel_);
        // Back to the window's thread; dropped there if this object has
        // gone meanwhile.
        QMetaObject::invokeMethod(
            this, [this, run, report = std::move(report)] { Finish(run, report); }, Qt::QueuedConnection);
    });
    Write({std::string(kFindingText)}, std::string(kFindingText), *starting_);
    emit runningChanged(true);
}

void DiscoveryRunner::Stop(bool tell)
{
    if (!Running()) return;
    cancel_ = true;
    worker_.join();
    // The report may already be queued when the join returns. With run_ moved from 3 to 4,
    // Finish(3, ...) finds the mismatch and drops it.
    ++run_;
    if (tell) {
        Write({std::string(kFindingStoppedText)}, std::string(kFindingStoppedText), *ending_);
    }
    emit runningChanged(false);
}

void DiscoveryRunner::Finish(unsigned run, const DiscoveryReport& report)
{
    if (run != run_ || !Running()) return;
    // Joining makes Running() false before listeners hear runningChanged.
    worker_.join();
    Write(report.lines, report.summary, *ending_);
    emit runningChanged(false);
}

void DiscoveryRunner::Write(const std::vector<std::string>& lines, const std::string& said, Announcer& by)
{
    const QtSearchWindow::Controls& c = controls_;
    QtSearchWindow window({c.rules, c.letterSets, c.leftPhrases, c.rightPhrases, c.results, by}, noNotice_);
    window.ClearResults();
    window.AppendResults(lines);
    // The caret and the view at the start, where the rarest feature is.
    controls_.results.moveCursor(QTextCursor::Start);
    window.Announce(said);
}

}  // namespace vowlix
