// The program body on Qt: the units, then Initialize, CreateForm and Run.
#include <cstdio>
#include <exception>
#include <string>

#include "app/unit_runner.h"
#include "app/unit_table.h"
#include "platform/qt/message_box.h"
#include "platform/qt/qt_application.h"
#include "ui/qt/form1.h"

namespace {

// Tells the user that start-up failed: on stderr, and in a box, since the
// toolkit is up by the time any unit starts.
void ReportStartupFailure(const std::string& message)
{
    const std::string text = vowlix::Application->Title() + " could not start (run-time error " +
                             std::to_string(vowlix::kStartupFailureExitCode) + "): " + message;
    std::fprintf(stderr, "%s\n", text.c_str());
    vowlix::ShowErrorBox(text);
}

}  // namespace

int main(int argc, char** argv)
{
    // The class library's start-up: the application object comes first.
    vowlix::TQtApplication app(argc > 0 ? argv[0] : nullptr);

    vowlix::UnitRunner units(vowlix::ProgramUnits());
    if (const auto failure = units.Start()) {
        ReportStartupFailure(*failure);
        return vowlix::kStartupFailureExitCode;
    }
    try {
        app.Initialize();
        app.CreateForm(vowlix::Form1);
        app.Run();
    } catch (const std::exception& e) {
        app.DestroyComponents();
        units.Finish();
        ReportStartupFailure(e.what());
        return vowlix::kStartupFailureExitCode;
    }
    // The exit work: the forms go first, then the units end in reverse.
    app.DestroyComponents();
    vowlix::Form1 = nullptr;
    units.Finish();
    return 0;
}
