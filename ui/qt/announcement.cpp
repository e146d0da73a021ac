// Telling a screen reader something through a notification it speaks.
#include "ui/qt/announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

namespace vowlix {
namespace {

// Long enough for a screen reader to have read its name.
constexpr int kShownMilliseconds = 10000;

class Notification final : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

QAccessibleInterface* NotificationInterface(const QString& key, QObject* object)
{
    if (key != QLatin1String(Notification::staticMetaObject.className()) || !object->isWidgetType()) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}

}  // namespace

Announcer::Announcer(QWidget& window) : window_(window)
{
    static const bool installed = [] {
        QAccessible::installFactory(NotificationInterface);
        return true;
    }();
    (void)installed;
}

void Announcer::Say(const QString& text)
{
    // Each stays its time: one gone before the screen reader has read it
    // would be said without its text.
    auto* notification = new Notification(&window_);
    notification->setObjectName(QStringLiteral("Announcement"));
    notification->setFocusPolicy(Qt::NoFocus);
    notification->setAttribute(Qt::WA_TransparentForMouseEvents);
    notification->setGeometry(0, 0, 0, 0);
    notification->setAccessibleName(text);
    notification->show();
    QTimer::singleShot(kShownMilliseconds, notification, &QObject::deleteLater);
}

}  // namespace vowlix

#include "announcement.moc"
