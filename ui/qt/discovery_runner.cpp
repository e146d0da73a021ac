// Finding the shared property on the Qt window, on a thread of its own.
#include "ui/qt/discovery_runner.h"

#include <QCoreApplication>

#include <utility>

#include "ui/discovery_texts.h"

namespace vowlix {
namespace {

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

DiscoveryRunner::DiscoveryRunner(const QtSearchWindow::Controls& controls, QWidget& window)
    : QObject(&window), controls_(controls), announcer_(window)
{
}

DiscoveryRunner::~DiscoveryRunner()
{
    cancel_ = true;
    if (worker_.joinable()) worker_.join();
}

void DiscoveryRunner::Start()
{
    if (Running() || (busy_ && busy_())) return;
    QtSearchWindow window(controls_, noNotice_);
    DiscoveryColumns columns = ReadDiscoveryColumns(window);
    cancel_ = false;
    const unsigned run = ++run_;
    worker_ = std::thread([this, run, columns = std::move(columns)] {
        DiscoveryReport report = FindSharedProperty(columns, cancel_);
        // Back to the window's thread; dropped there if this object has
        // gone meanwhile.
        QMetaObject::invokeMethod(
            this, [this, run, report = std::move(report)] { Finish(run, report); }, Qt::QueuedConnection);
    });
    Write({std::string(kFindingText)});
    announcer_.Say(ToQString(kFindingText));
    emit runningChanged(true);
}

void DiscoveryRunner::Stop(bool tell)
{
    if (!Running()) return;
    cancel_ = true;
    worker_.join();
    ++run_;
    if (tell) {
        Write({std::string(kFindingStoppedText)});
        announcer_.Say(ToQString(kFindingStoppedText));
    }
    emit runningChanged(false);
}

void DiscoveryRunner::Finish(unsigned run, const DiscoveryReport& report)
{
    if (run != run_ || !Running()) return;
    worker_.join();
    Write(report.lines);
    announcer_.Say(ToQString(report.summary));
    emit runningChanged(false);
}

void DiscoveryRunner::Write(const std::vector<std::string>& lines)
{
    QtSearchWindow window(controls_, noNotice_);
    window.ClearResults();
    window.AppendResults(lines);
    // The caret and the view at the start, where the rarest feature is.
    controls_.results.moveCursor(QTextCursor::Start);
}

}  // namespace vowlix
