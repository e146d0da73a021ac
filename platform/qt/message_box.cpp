// Modal message boxes on Qt.
#include "platform/qt/message_box.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <memory>

#include "platform/application.h"
#include "platform/notice_text.h"
#include "platform/qt/close_request.h"
#include "platform/qt/notice_box.h"
#include "platform/screen_placement.h"

namespace vowlix {
namespace {

QString BoxBody(const std::string& text, const NoticeLimits& limits)
{
    const std::string shown = NoticeText(text, limits);
    QString body = QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
    body.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    body.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return body;
}

// Sets the text, cut further until the laid-out box, in its frame, fits
// into `area`.
void FitText(QMessageBox& box, const std::string& text, const QRect& area, const QMargins& frame)
{
    NoticeLimits limits;
    for (;;) {
        box.setText(BoxBody(text, limits));
        box.adjustSize();
        const QSize outer = box.size().grownBy(frame);
        if ((outer.width() <= area.width() && outer.height() <= area.height()) || limits.characters < 20) return;
        limits.characters /= 2;
        limits.lines = std::max<std::size_t>(limits.lines / 2, 2);
        limits.unbrokenRun = std::max<std::size_t>(limits.unbrokenRun / 2, 10);
    }
}

// Closes `box` when the window it watches is closed or hidden; a window
// minimised is neither.
class OwnerWatch final : public QObject {
public:
    OwnerWatch(QWidget& owner, QMessageBox& box) : box_(box)
    {
        owner.installEventFilter(this);
        connect(&owner, &QObject::destroyed, &box, [&box] { box.reject(); });
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && static_cast<QWidget*>(watched)->isHidden()) box_.reject();
        return QObject::eventFilter(watched, event);
    }

private:
    QMessageBox& box_;
};

// True once the user has closed the box.
bool ShowBox(QMessageBox::Icon icon, const std::string& text, QWidget* owner)
{
    const QString caption = Application ? QString::fromStdString(Application->Title()) : QString();
    NoticeBox box(icon, caption, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    // A box of a window belongs to it: where the compositor places windows
    // (Wayland), that keeps it over the window rather than anywhere.
    box.winId();  // makes the window
    if (owner != nullptr && owner->window()->windowHandle() != nullptr) {
        box.windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // The frame's margins are known once the box exists on the desktop;
        // before that its frame geometry is only its client size.
        const QMargins margins = box.windowHandle() ? box.windowHandle()->frameMargins() : QMargins();
        FitText(box, text, area, margins);
        const QSize frame = box.size().grownBy(margins);
        const QRect whole = screen->geometry();
        const ScreenPoint corner =
            CentredInWorkArea({whole.x(), whole.y(), whole.width(), whole.height()},
                              {area.x(), area.y(), area.width(), area.height()}, frame.width(), frame.height());
        // Placed by its client area, inside the frame it will get.
        box.setGeometry(QRect(QPoint(corner.x + margins.left(), corner.y + margins.top()), box.size()));
    } else {
        box.setText(BoxBody(text, NoticeLimits{}));
    }
    QPointer<QWidget> watched(owner);
    const bool ownerShown = owner != nullptr && !owner->isHidden();
    std::unique_ptr<OwnerWatch> watch;
    std::unique_ptr<CloseRequestWatch> closeRequests;
    if (owner != nullptr) {
        watch = std::make_unique<OwnerWatch>(*owner, box);
        closeRequests = std::make_unique<CloseRequestWatch>(*owner);
    }
    box.exec();
    // exec also returns, with the box still up, when the program is told to
    // end: no user closed it then.
    const bool closedByUser = !box.isVisible();
    if (owner == nullptr) return closedByUser;
    return closedByUser && !watched.isNull() && (!ownerShown || !watched->isHidden());
}

}  // namespace

void ShowMessageBox(const std::string& text) { ShowBox(QMessageBox::NoIcon, text, nullptr); }

bool ShowOwnedMessageBox(const std::string& text, QWidget& owner) { return ShowBox(QMessageBox::NoIcon, text, &owner); }

void ShowErrorBox(const std::string& text) { ShowBox(QMessageBox::Critical, text, nullptr); }

}  // namespace vowlix
