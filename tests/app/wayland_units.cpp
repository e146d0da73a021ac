// Unit table of a test build of the program for a Wayland compositor: its
// one unit waits for the main window, ticks both rules, runs the sample
// search, answers its notice as a user would once it has checked that the
// notice is modal over the window, and then asks the window to close as the
// compositor does. It reports each step.
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBlock>
#include <QTimer>
#include <QWindow>

#include <array>
#include <cstdio>

#include "app/unit_table.h"
#include "ui/qt/form1.h"

namespace vowlix {
namespace {

void Say(const QString& text)
{
    std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

// Answers each notice once its own event loop runs.
class NoticeAnswerer final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box != nullptr && event->type() == QEvent::Show) {
            QTimer::singleShot(0, box, [box] {
                const bool modal = QApplication::activeModalWidget() == box &&
                    box->windowHandle()->transientParent() == Form1->windowHandle();
                Say(QStringLiteral("notice, modal over the window: %1").arg(modal ? "yes" : "no"));
                Say(QStringLiteral("notice: ") + box->text().section(QLatin1Char('\n'), 0, 0));
                box->button(QMessageBox::Ok)->click();
            });
        }
        return false;
    }
};

void Drive()
{
    Say(QStringLiteral("platform: ") + QGuiApplication::platformName());
    for (int row = 0; row < Form1->RulesBox->count(); ++row) Form1->RulesBox->item(row)->setCheckState(Qt::Checked);
    NoticeAnswerer answerer;
    QCoreApplication::instance()->installEventFilter(&answerer);
    Form1->SearchBtn->click();  // returns once the search has ended
    QCoreApplication::instance()->removeEventFilter(&answerer);
    Say(QStringLiteral("results: ") + Form1->ResultsMemo->document()->firstBlock().text());
    Say(QStringLiteral("closing the window"));
    QCoreApplication::postEvent(Form1->windowHandle(), new QCloseEvent);
}

void StartDriver()
{
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer] {
        if (Form1 == nullptr || !Form1->isVisible() || !Form1->windowHandle()->isExposed()) return;
        timer->stop();
        Drive();
    });
    timer->start();
}

void FinishDriver() { Say(Form1 == nullptr ? "window gone" : "window still there"); }

constexpr std::array kUnits{
    Unit{.name = "UWaylandDriver", .start = StartDriver, .finish = FinishDriver},
    Unit{.name = "U_Vowlix"},
};

}  // namespace

std::span<const Unit> ProgramUnits() { return kUnits; }

}  // namespace vowlix
