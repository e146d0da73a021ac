// The command that finds the shared property, in the menus and on its key.
#include "ui/qt/discovery_menu.h"

#include <QContextMenuEvent>
#include <QMenu>

#include "platform/qt/event_handler.h"
#include "ui/discovery_texts.h"

namespace vowlix {
namespace {

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

DiscoveryMenu::DiscoveryMenu(QWidget& window, DiscoveryRunner& runner, const std::vector<QPlainTextEdit*>& boxes)
    : QObject(&window), runner_(runner), action_(new QAction(&window)), boxes_(boxes)
{
    action_->setObjectName(QStringLiteral("FindSharedProperty"));
    action_->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action_);
    Show(false);
    connect(action_, &QAction::triggered, this,
            [this] { RunEventHandler([this] { runner_.Running() ? runner_.Stop(true) : runner_.Start(); }); });
    connect(&runner_, &DiscoveryRunner::runningChanged, this, [this](bool running) { Show(running); });
    // A click in a box reaches its viewport; the menu key, the box.
    for (QPlainTextEdit* box : boxes_) {
        box->installEventFilter(this);
        box->viewport()->installEventFilter(this);
    }
}

void DiscoveryMenu::Show(bool running)
{
    // One item that starts and stops: a second start while one runs is
    // not there to be given.
    action_->setText(ToQString(running ? kStopFindingText : kFindSharedPropertyText));
    action_->setShortcut(running ? QKeySequence(Qt::Key_Escape) : QKeySequence(kFindSharedPropertyKey));
}

bool DiscoveryMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ContextMenu) return false;
    for (QPlainTextEdit* box : boxes_) {
        if (watched != box && watched != box->viewport()) continue;
        QMenu* menu = box->createStandardContextMenu();
        QAction* first = menu->actions().value(0);
        menu->insertAction(first, action_);
        menu->insertSeparator(first);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        const auto* request = static_cast<QContextMenuEvent*>(event);
        menu->popup(request->globalPos());
        // Opened from the keyboard, it starts on its first item, which a
        // screen reader then reads.
        if (request->reason() == QContextMenuEvent::Keyboard) menu->setActiveAction(action_);
        return true;
    }
    return false;
}

}  // namespace vowlix
