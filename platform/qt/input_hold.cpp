// Keeps the keys and clicks meant for a window from it for a while.
#include "platform/qt/input_hold.h"

#include <QEvent>

namespace vowlix {

InputHold::InputHold(QWidget& window)
{
    // On every widget rather than on the application: filters on the
    // application run before the accessibility bridge's, newest first.
    watched_.emplace_back(&window);
    for (QWidget* child : window.findChildren<QWidget*>()) watched_.emplace_back(child);
    for (const QPointer<QWidget>& widget : watched_) widget->installEventFilter(this);
}

InputHold::~InputHold()
{
    for (const QPointer<QWidget>& widget : watched_) {
        if (!widget.isNull()) widget->removeEventFilter(this);
    }
}

bool InputHold::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Drop:
            return true;
        default:
            return false;
    }
}

}  // namespace vowlix
