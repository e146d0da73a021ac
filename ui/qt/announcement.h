// Telling a screen reader something without moving the focus.
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

namespace vowlix {

// Says a text as a notification: a control with the notification role and
// the text as its name, of no size, is shown in the window for a moment,
// and a screen reader speaks a notification as it shows. Qt 6.4 has no
// announcement event, and its AT-SPI bridge tells a changed name or
// description without the new text.
class Announcer final : public QObject {
public:
    explicit Announcer(QWidget& window);

    void Say(const QString& text);

private:
    QWidget& window_;
};

}  // namespace vowlix
