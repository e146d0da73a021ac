// The window's raised panel: a frame to draw, a plain panel to assistive
// technology, which would take a QFrame for a window inside the window.
#pragma once

#include <QFrame>

namespace vowlix {

class Panel final : public QFrame {
    Q_OBJECT
public:
    using QFrame::QFrame;
};

}  // namespace vowlix
