// Unit table of a test build of the program: its one unit closes the main
// window once it is shown, as a user would, and reports its own steps.
#include <QCoreApplication>
#include <QTimer>

#include <array>
#include <cstdio>

#include "app/unit_table.h"
#include "ui/qt/form1.h"

namespace vowlix {
namespace {

void Say(const char* text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}

void StartCloser()
{
    Say("start UCloser");
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer] {
        if (Form1 == nullptr || !Form1->isVisible()) return;
        timer->stop();
        Say("closing the window");
        Form1->close();
    });
    timer->start();
}

void FinishCloser() { Say(Form1 == nullptr ? "end UCloser, window gone" : "end UCloser, window still there"); }

constexpr std::array kUnits{
    Unit{.name = "UCloser", .start = StartCloser, .finish = FinishCloser},
    Unit{.name = "U_Vowlix"},
};

}  // namespace

std::span<const Unit> ProgramUnits() { return kUnits; }

}  // namespace vowlix
