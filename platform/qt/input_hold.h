// Keeps the keys and clicks meant for a window from it for a while.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace vowlix {

// While it lives, keys, text from input methods, clicks and drops sent to
// `window` or any control in it are dropped unseen. A screen reader's bridge
// sees each key before any control does and hands back only those the
// reader does not take: the reader's own keys keep working.
class InputHold final : public QObject {
public:
    explicit InputHold(QWidget& window);
    ~InputHold() override;
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QPointer<QWidget>> watched_;
};

}  // namespace vowlix
