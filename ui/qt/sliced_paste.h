// A long paste put into a box a slice at a time.
#pragma once

#include <QObject>
#include <QPlainTextEdit>
#include <QString>
#include <QTimer>

#include <memory>

#include "platform/qt/input_hold.h"

namespace vowlix {

// Replaces the box's selection (or puts at its caret) `text`, in slices
// between which the window handles its events: the window goes on painting
// and answering the screen reader however long the text, where Qt's own
// paste of 10^6 lines holds it for seconds. Meanwhile the window takes no
// keys or clicks, so the box ends holding exactly what was pasted. One
// undoable edit, told to assistive technologies as one edit at the end.
class SlicedPaste final : public QObject {
public:
    SlicedPaste(QPlainTextEdit& box, QString text);

    // True once the last slice is in.
    bool Finished() const { return finished_; }

    // Texts up to this many UTF-16 units go in at once: the editor takes
    // them in well under the time a slice may hold the window.
    static constexpr qsizetype kAtOnceUnits = qsizetype{1} << 16;

private:
    // Takes out and puts in slices until the time a slice may take is up.
    void Burst();
    // One edit, the first opening the undoable step, the others joining it.
    template <class Edit>
    void Step(Edit edit);
    // The end of the next slice of the text to put in: after a line break
    // where one is near, and never inside a pair of surrogates or CR LF.
    qsizetype SliceEnd() const;

    QPlainTextEdit& box_;
    QString text_;
    std::unique_ptr<InputHold> hold_;
    QTimer timer_;
    int removeFrom_ = 0, removeTo_ = 0;  // what is still to be taken out
    int keepFrom_ = 0, keepTo_ = 0;      // its middle, taken out first
    int at_ = 0;                         // where the next slice goes
    qsizetype next_ = 0;                 // units of text_ put in so far
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace vowlix
