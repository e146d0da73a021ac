// The message box of a notice: a QMessageBox whose accessible interface
// holds its text, so that assistive technology reads it from the box itself
// and not only from a label inside it.
#pragma once

#include <QMessageBox>

namespace vowlix {

class NoticeBox final : public QMessageBox {
    Q_OBJECT
public:
    NoticeBox(Icon icon, const QString& title, StandardButtons buttons);
};

}  // namespace vowlix
