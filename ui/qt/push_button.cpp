// The push button's keys.
#include "ui/qt/push_button.h"

#include <QKeyEvent>
#include <QPainter>

namespace vowlix {

PushButton::PushButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    // An auto-default button turns default while it has the focus, and
    // tells assistive technology so; Return is handled here instead.
    setAutoDefault(false);
}

void PushButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool space = event->key() == Qt::Key_Space || event->key() == Qt::Key_Select;
    if (event->isAutoRepeat() && (enter || space)) {
        event->accept();  // taken, so that no other control sees it either
        return;
    }
    if (enter) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void PushButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    if (!hasFocus()) return;
    // Inside the face's edge and bevel, clear of the caption.
    constexpr int kInset = 3;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawRect(rect().adjusted(kInset, kInset, -1 - kInset, -1 - kInset));
}

}  // namespace vowlix
