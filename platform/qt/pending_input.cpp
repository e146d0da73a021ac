// Drops the keyboard and mouse input that waits to be handled.
#include "platform/qt/pending_input.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>

namespace vowlix {
namespace {

class InputSink final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
                return true;
            default:
                return false;
        }
    }
};

}  // namespace

void DropPendingInput()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) return;
    InputSink sink;
    app->installEventFilter(&sink);
    // What waits is handled until nothing does; the bound keeps a stream of
    // other events from holding the program here.
    constexpr int kMostMilliseconds = 50;
    QCoreApplication::processEvents(QEventLoop::AllEvents, kMostMilliseconds);
    app->removeEventFilter(&sink);
}

}  // namespace vowlix
