// A multi-line box of the window: its line breaks, pastes and focus frame.
#include "ui/qt/memo.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>

#include <algorithm>

#include "ui/qt/box_change_events.h"

namespace vowlix {

// Adapts line-break keys and pastes before they reach the editor, and adds a focus frame over what
// it has painted. The frame is drawn in two parts, since the box's border belongs to this widget
// and the text to its viewport.
Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) { BoxChangeEvents::Of(*this); }

void Memo::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers others = Qt::ShiftModifier | Qt::ControlModifier;
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (lineBreak && (event->modifiers() & others)) {
        QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~others, QStringLiteral("\r"),
                        event->isAutoRepeat(), static_cast<ushort>(event->count()));
        QPlainTextEdit::keyPressEvent(&plain);
        // Qt looks at the original event, not the copy, to decide whether the key goes on to the
        // parent.
        event->setAccepted(plain.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void Memo::insertFromMimeData(const QMimeData* source)
{
    // insertPlainText would change even a read-only box, so such a box is left to the editor's own
    // handling.
    if (isReadOnly() || source == nullptr || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    if (Pasting()) return;
    QString text = source->text();
    if (text.size() > SlicedPaste::kAtOnceUnits) {
        // Ends the old paste object first; assignment alone would build the new one on this box
        // while the old still existed.
        paste_.reset();
        paste_ = std::make_unique<SlicedPaste>(*this, std::move(text));
        return;
    }
    insertPlainText(text);
    ensureCursorVisible();
}

namespace {

// Draws `rings` one-pixel rectangles inward from the edge of `area`.
void DrawRings(QWidget& widget, const QRect& area, int rings)
{
    // A one-pixel pen covers one pixel more than the rectangle's width: in an area 100 wide, ring
    // 0 spans pixels 0 to 99 and ring 1 spans 1 to 98.
    QPainter painter(&widget);
    painter.setPen(widget.palette().color(QPalette::Text));
    for (int i = 0; i < rings; ++i) painter.drawRect(area.adjusted(i, i, -1 - i, -1 - i));
}

constexpr int kFocusFrameWidth = 2;

}  // namespace

bool Memo::event(QEvent* event)
{
    const bool handled = QPlainTextEdit::event(event);
    // The box's own frame is drawn on this widget, around the text area.
    if (event->type() == QEvent::Paint && hasFocus())
        DrawRings(*this, rect(), std::min(frameWidth(), kFocusFrameWidth));
    return handled;
}

void Memo::paintEvent(QPaintEvent* event)
{
    QPlainTextEdit::paintEvent(event);
    // What the border leaves over: with a frameWidth() of 1, event() draws one ring and one
    // remains here; from 2 up, none does.
    const int inner = kFocusFrameWidth - frameWidth();
    if (hasFocus() && inner > 0) DrawRings(*viewport(), viewport()->rect(), inner);
}

void Memo::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    // Updating this widget does not repaint the viewport, so each gets its own call.
    update();
    viewport()->update();
}

void Memo::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    update();
    viewport()->update();
}

void Memo::scrollContentsBy(int dx, int dy)
{
    QPlainTextEdit::scrollContentsBy(dx, dy);
    if (hasFocus()) viewport()->update();
}

}  // namespace vowlix
