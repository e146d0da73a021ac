// The command that finds the shared property: a window-wide key and the
// first item of the context menus of the results box and the two columns.
#pragma once

#include <QAction>
#include <QObject>
#include <QPlainTextEdit>
#include <QWidget>

#include <vector>

#include "ui/qt/discovery_runner.h"

namespace vowlix {

// The key that starts it, which no edit control, Qt or desktop takes for
// something else; while it runs the item stops it, on Escape.
inline constexpr QKeyCombination kFindSharedPropertyKey(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_F);

class DiscoveryMenu final : public QObject {
public:
    DiscoveryMenu(QWidget& window, DiscoveryRunner& runner, const std::vector<QPlainTextEdit*>& boxes);

    QAction& Action() { return *action_; }

protected:
    // A box's context menu: the box's own, with the command above it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Show(bool running);

    DiscoveryRunner& runner_;
    QAction* action_;
    std::vector<QPlainTextEdit*> boxes_;
};

}  // namespace vowlix
