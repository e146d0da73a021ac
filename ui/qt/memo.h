// A multi-line box of the window: a plain-text editor whose keys and pastes
// give the lines a user expects, and which shows when it has the keyboard
// focus.
#pragma once

#include <QPlainTextEdit>

#include <memory>

#include "ui/qt/sliced_paste.h"

namespace vowlix {

class Memo final : public QPlainTextEdit {
public:
    explicit Memo(QWidget* parent = nullptr);

    // True while a long paste goes in; the window takes no input meanwhile.
    bool Pasting() const { return paste_ && !paste_->Finished(); }

protected:
    // With the focus, a frame two pixels wide in the text's colour runs
    // just inside the box's edge: over its one-pixel frame and the outer
    // pixel of the text area, which the text's margin keeps clear, so that
    // no text moves and no size changes.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // A scroll moves what the text area shows, the frame's inner pixel
    // with it: the area is drawn afresh instead.
    void scrollContentsBy(int dx, int dy) override;
    // Return with Shift or Ctrl breaks the line as Return alone does: the
    // editor would put a line separator for Shift+Return and nothing for
    // Ctrl+Return.
    void keyPressEvent(QKeyEvent* event) override;
    // Pasted and dropped text goes in as typed text does, in one undoable
    // edit, without the editor's detour through a document of its own; a
    // long text in slices (SlicedPaste).
    void insertFromMimeData(const QMimeData* source) override;

private:
    std::unique_ptr<SlicedPaste> paste_;
};

}  // namespace vowlix
