// A push button pressed by a click, Space, or a fresh Return or Enter while
// it has the focus; never a default button, and deaf to a held key's
// repeats, so that a key held to get through notices does not press it. Its
// focus mark is drawn in the caption's colour.
#pragma once

#include <QPushButton>

namespace vowlix {

class PushButton final : public QPushButton {
public:
    PushButton(const QString& text, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // With the focus, a frame in the caption's colour inside the face: it
    // stands out on the face as the caption does.
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vowlix
