// Modal message boxes on Qt.
#include "platform/qt/message_box.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include "platform/application.h"

namespace vowlix {
namespace {

void ShowBox(QMessageBox::Icon icon, const std::string& text)
{
    const QString caption = Application ? QString::fromStdString(Application->Title()) : QString();
    QString body = QString::fromStdString(text);
    body.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(icon, caption, body, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    // Lay the box out first, so that its size is known when it is centred.
    box.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = box.frameGeometry();
        frame.moveCenter(screen->geometry().center());
        box.move(frame.topLeft());
    }
    box.exec();
}

}  // namespace

void ShowMessageBox(const std::string& text) { ShowBox(QMessageBox::NoIcon, text); }

void ShowErrorBox(const std::string& text) { ShowBox(QMessageBox::Critical, text); }

}  // namespace vowlix
