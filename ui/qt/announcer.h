// A line told to a screen reader without the focus moving.
#pragma once

#include <QString>
#include <QWidget>

namespace vowlix {

// An accessible notification of the window: screen readers speak a
// notification as it appears, wherever the focus is. It takes a pixel of
// the window's corner, draws nothing and takes no input; each line shows it
// afresh.
class Announcer final : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    void Say(const QString& text);
};

}  // namespace vowlix
