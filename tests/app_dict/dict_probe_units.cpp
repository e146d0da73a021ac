// Unit table of a test build of the program: the dictionary unit, then a
// probe that reports the two dictionary objects before the main window is
// created and again once it is shown, after Dic.ini has been changed on
// disk; the probe then closes the window as a user would.
#include <QCoreApplication>
#include <QTimer>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/unit_table.h"
#include "dict/udict.h"
#include "platform/file_exists.h"
#include "ui/qt/form1.h"

namespace vowlix {
namespace {

void Say(const std::string& text)
{
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
}

// A name without the executable's folder, so the expected output does not
// depend on where the test runs.
std::string Shown(const TDic& dic, const std::string& name)
{
    if (name.empty()) return "(none)";
    return name.starts_with(dic.FExeDir) ? name.substr(dic.FExeDir.size()) : "elsewhere: " + name;
}

void Report()
{
    for (const auto& [label, dic] : {std::pair{"Dic1", Dic1}, std::pair{"Dic2", Dic2}}) {
        if (dic == nullptr) {
            Say(std::string(label) + " missing");
            continue;
        }
        Say(std::string(label) + ": " + Shown(*dic, dic->FSmallDicName) + " | " + Shown(*dic, dic->FMediumDicName) +
            " | " + Shown(*dic, dic->FLargeDicName));
    }
}

void StartProbe()
{
    Say(Form1 == nullptr ? "start UProbe, no window yet" : "start UProbe, window already made");
    Report();
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer] {
        if (Form1 == nullptr || !Form1->isVisible()) return;
        timer->stop();
        Say("window shown");
        // Only a regular file is rewritten: opening a FIFO to write would wait.
        const std::string ini = Dic1->FExeDir + "Dic.ini";
        if (FileExists(ini)) {
            std::ofstream(ini, std::ios::trunc) << "[Files]\nLarge Dictionary=\n";
            Say("Dic.ini changed");
        }
        Report();
        Say("closing the window");
        Form1->close();
    });
    timer->start();
}

constexpr std::array kUnits{
    Unit{.name = "UDict", .start = UDictStart, .finish = UDictEnd},
    Unit{.name = "UProbe", .start = StartProbe},
    Unit{.name = "U_Vowlix"},
};

}  // namespace

std::span<const Unit> ProgramUnits() { return kUnits; }

}  // namespace vowlix
