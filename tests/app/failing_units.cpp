// Unit table of a test build of the program whose second unit fails to
// start. The first unit closes the report box with its OK button, as a
// user would, and writes down what the box said.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <array>
#include <cstdio>
#include <stdexcept>

#include "app/unit_table.h"

namespace vowlix {
namespace {

void Say(const QString& text)
{
    std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

void StartFirst()
{
    Say("start UFirst");
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        timer->stop();
        Say("box [" + box->windowTitle() + "] " + box->text());
        box->button(QMessageBox::Ok)->click();
    });
    timer->start();
}

void FinishFirst() { Say("end UFirst"); }
void StartBroken() { throw std::runtime_error("the settings could not be read"); }
void StartNever() { Say("start UNever"); }

constexpr std::array kUnits{
    Unit{.name = "UFirst", .start = StartFirst, .finish = FinishFirst},
    Unit{.name = "UBroken", .start = StartBroken},
    Unit{.name = "UNever", .start = StartNever},
    Unit{.name = "U_Vowlix"},
};

}  // namespace

std::span<const Unit> ProgramUnits() { return kUnits; }

}  // namespace vowlix
