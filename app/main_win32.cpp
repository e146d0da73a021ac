// The program body on Win32: the units, then Initialize, CreateForm and Run.
#include <windows.h>

#include <exception>
#include <string>

#include "app/unit_runner.h"
#include "app/unit_table.h"
#include "platform/win32/message_box.h"
#include "platform/win32/win32_application.h"
#include "ui/win32/form1.h"

namespace {

// Tells the user that start-up failed. A GUI program has no console, so the
// box is the report.
void ReportStartupFailure(const std::string& message)
{
    const std::string text = vowlix::Application->Title() + " could not start (run-time error " +
                             std::to_string(vowlix::kStartupFailureExitCode) + "): " + message;
    vowlix::win32::ShowErrorBox(nullptr, text);
}

}  // namespace

// The program reads no command line: the arguments stay unused.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    // The class library's start-up: the application object comes first.
    vowlix::win32::TWin32Application app;

    vowlix::UnitRunner units(vowlix::ProgramUnits());
    if (const auto failure = units.Start()) {
        ReportStartupFailure(*failure);
        return vowlix::kStartupFailureExitCode;
    }
    try {
        app.Initialize();
        app.CreateForm(vowlix::win32::Form1);
        app.Run();
    } catch (const std::exception& e) {
        app.DestroyComponents();
        vowlix::win32::Form1 = nullptr;
        units.Finish();
        ReportStartupFailure(e.what());
        return vowlix::kStartupFailureExitCode;
    }
    // The exit work: the forms go first, then the units end in reverse.
    app.DestroyComponents();
    vowlix::win32::Form1 = nullptr;
    units.Finish();
    return 0;
}
