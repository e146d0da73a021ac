// A long paste put into a box a slice at a time.
#include "ui/qt/sliced_paste.h"

#include <QElapsedTimer>
#include <QTextBlock>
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
// Lines at each end of a long selection taken out last: more than a box
// shows.
constexpr int kKeptBlocks = 200;

bool IsLowSurrogate(QChar c) { return c.isLowSurrogate(); }

}  // namespace

SlicedPaste::SlicedPaste(QPlainTextEdit& box, QString text) : QObject(&box), box_(box), text_(std::move(text))
{
    const QTextCursor cursor = box.textCursor();
    removeFrom_ = cursor.selectionStart();
    removeTo_ = cursor.selectionEnd();
    at_ = removeFrom_;
    // The editor's layout knows the widest line it has laid out, and measures
    // every line again when that one narrows or goes: the lines it has laid
    // out (those on screen, and the last ones) are taken out last, from a
    // text that is short by then.
    const QTextDocument& document = *box.document();
    const int firstBlock = document.findBlock(removeFrom_).blockNumber();
    const int lastBlock = document.findBlock(removeTo_).blockNumber();
    if (lastBlock - firstBlock > 2 * kKeptBlocks) {
        keepFrom_ = document.findBlockByNumber(firstBlock + kKeptBlocks).position();
        keepTo_ = document.findBlockByNumber(lastBlock - kKeptBlocks).position();
    }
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
        // The middle first, then what is left at the ends (see keepFrom_).
        const int from = keepTo_ > keepFrom_ ? keepFrom_ : removeFrom_;
        const int end = keepTo_ > keepFrom_ ? keepTo_ : removeTo_;
        int to = std::min(end, from + static_cast<int>(kSliceUnits));
        if (to < end && IsLowSurrogate(document.characterAt(to))) ++to;
        Step([&](QTextCursor& cursor) {
            cursor.setPosition(from);
            cursor.setPosition(to, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        });
        removeTo_ -= to - from;
        if (keepTo_ > keepFrom_) keepTo_ -= to - from;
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
