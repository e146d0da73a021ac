// A long paste put into a box a slice at a time.
#include "ui/qt/sliced_paste.h"

#include <QElapsedTimer>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <utility>

#include "ui/qt/box_change_events.h"

namespace vowlix {
namespace {

// A slice's size, and the time slices may take before the window handles
// its events again: well inside the tenth of a second after which a
// screen reader's bridge stops waiting for the reader's answer about a key.
constexpr qsizetype kSliceUnits = 4096;
constexpr qint64 kBurstNanoseconds = 20'000'000;

bool IsLowSurrogate(QChar c) { return c.isLowSurrogate(); }

}  // namespace

SlicedPaste::SlicedPaste(QPlainTextEdit& box, QString text) : QObject(&box), box_(box), text_(std::move(text))
{
    const QTextCursor cursor = box.textCursor();
    removeFrom_ = cursor.selectionStart();
    removeTo_ = cursor.selectionEnd();
    at_ = removeFrom_;
    // The caret where the text goes, so that it stays out of the slices'
    // way until the end.
    QTextCursor caret(box.document());
    caret.setPosition(removeFrom_);
    box.setTextCursor(caret);
    hold_ = std::make_unique<InputHold>(*box.window());
    BoxChangeEvents::Of(box).Hold(removeFrom_, removeTo_ - removeFrom_);
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &SlicedPaste::Burst);
    timer_.start();
    Burst();
}

template <class Edit>
void SlicedPaste::Step(Edit edit)
{
    QTextCursor cursor(box_.document());
    if (started_) {
        cursor.joinPreviousEditBlock();
    } else {
        cursor.beginEditBlock();
        started_ = true;
    }
    edit(cursor);
    cursor.endEditBlock();
}

qsizetype SlicedPaste::SliceEnd() const
{
    const qsizetype size = text_.size();
    qsizetype end = std::min(next_ + kSliceUnits, size);
    if (end == size) return end;
    const qsizetype lineEnd = text_.lastIndexOf(QLatin1Char('\n'), end - 1);
    if (lineEnd >= next_ + kSliceUnits / 2) return lineEnd + 1;
    if (text_[end - 1] == QLatin1Char('\r') || IsLowSurrogate(text_[end])) --end;
    return end;
}

void SlicedPaste::Burst()
{
    QElapsedTimer clock;
    clock.start();
    QTextDocument& document = *box_.document();
    while (removeTo_ > removeFrom_ && clock.nsecsElapsed() < kBurstNanoseconds) {
        int to = std::min(removeTo_, removeFrom_ + static_cast<int>(kSliceUnits));
        if (to < removeTo_ && IsLowSurrogate(document.characterAt(to))) ++to;
        Step([&](QTextCursor& cursor) {
            cursor.setPosition(removeFrom_);
            cursor.setPosition(to, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        });
        removeTo_ -= to - removeFrom_;
    }
    while (removeTo_ == removeFrom_ && next_ < text_.size() && clock.nsecsElapsed() < kBurstNanoseconds) {
        const qsizetype end = SliceEnd();
        Step([&](QTextCursor& cursor) {
            cursor.setPosition(at_);
            cursor.insertText(QStringView(text_).mid(next_, end - next_).toString());
            at_ = cursor.position();
        });
        next_ = end;
    }
    if (removeTo_ > removeFrom_ || next_ < text_.size()) return;
    // The last slice is in: the caret after the text, on screen.
    timer_.stop();
    QTextCursor caret(&document);
    caret.setPosition(at_);
    box_.setTextCursor(caret);
    box_.ensureCursorVisible();
    hold_.reset();
    BoxChangeEvents::Of(box_).Release(at_ - removeFrom_);
    text_ = QString();
    finished_ = true;
}

}  // namespace vowlix
