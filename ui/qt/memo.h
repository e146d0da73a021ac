// A multi-line box of the window: a plain-text editor whose keys and pastes
// give the lines a user expects.
#pragma once

#include <QPlainTextEdit>

namespace vowlix {

class Memo final : public QPlainTextEdit {
public:
    explicit Memo(QWidget* parent = nullptr) : QPlainTextEdit(parent) {}

protected:
    // Return with Shift or Ctrl breaks the line as Return alone does: the
    // editor would put a line separator for Shift+Return and nothing for
    // Ctrl+Return.
    void keyPressEvent(QKeyEvent* event) override;
    // Pasted and dropped text goes in as typed text does, in one undoable
    // edit, without the editor's detour through a document of its own.
    void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace vowlix
