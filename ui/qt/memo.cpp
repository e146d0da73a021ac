// A multi-line box of the window: its line breaks and pastes.
#include "ui/qt/memo.h"

#include <QKeyEvent>
#include <QMimeData>

namespace vowlix {

void Memo::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers others = Qt::ShiftModifier | Qt::ControlModifier;
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (lineBreak && (event->modifiers() & others)) {
        QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~others, QStringLiteral("\r"),
                        event->isAutoRepeat(), static_cast<ushort>(event->count()));
        QPlainTextEdit::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void Memo::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly() || source == nullptr || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    insertPlainText(source->text());
    ensureCursorVisible();
}

}  // namespace vowlix
