// Watches the toolkit's start-up for the failure that Qt would end the
// process with by an abort.
#include "platform/qt/toolkit_start.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <utility>
#include <vector>

namespace vowlix {
namespace {

struct Held {
    QtMsgType type;
    QString category;
    QString text;
};

// Words of the platform plugins' warnings that say no display was reached:
// xcb's and Wayland's.
constexpr const char* kNoDisplayMarks[] = {"could not connect to display", "Failed to create wl_display"};

constexpr const char* kNoDisplayCause = "no display; set DISPLAY or WAYLAND_DISPLAY";

// The message handler has no context of its own: one watch at a time.
struct WatchState {
    ToolkitStartWatch::Failure fail;
    QtMessageHandler previous = nullptr;
    std::vector<Held> held;
};
std::unique_ptr<WatchState> watching;

bool SaysNoDisplay(const QString& text)
{
    for (const char* mark : kNoDisplayMarks) {
        if (text.contains(QLatin1String(mark))) return true;
    }
    return false;
}

std::string FailureCause(const std::vector<Held>& held, const QString& fatal)
{
    for (const Held& message : held) {
        if (SaysNoDisplay(message.text)) return kNoDisplayCause;
    }
    if (SaysNoDisplay(fatal)) return kNoDisplayCause;
    // The platform plugins' warnings say why; Qt's last word only that it
    // gave up, over several lines of advice.
    for (const Held& message : held) {
        if (message.category.startsWith(QLatin1String("qt.qpa"))) return message.text.trimmed().toStdString();
    }
    return fatal.section(QLatin1Char('\n'), 0, 0).trimmed().toStdString();
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        watching->held.push_back({type, QString::fromUtf8(context.category), text});
        return;
    }
    watching->fail(FailureCause(watching->held, text));
}

}  // namespace

ToolkitStartWatch::ToolkitStartWatch(Failure fail)
{
    watching = std::make_unique<WatchState>(WatchState{std::move(fail), nullptr, {}});
    watching->previous = qInstallMessageHandler(Hold);
}

ToolkitStartWatch::~ToolkitStartWatch()
{
    qInstallMessageHandler(watching->previous);
    const std::unique_ptr<WatchState> state = std::move(watching);
    for (const Held& message : state->held) {
        const QByteArray category = message.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.isEmpty() ? "default" : category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

}  // namespace vowlix
