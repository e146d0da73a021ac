// The program body for either toolkit: the units start, then Initialize,
// CreateForm and Run; then the exit work and the units' end steps.
#pragma once

#include <exception>
#include <string>

#include "app/unit_runner.h"
#include "app/unit_table.h"

namespace vowlix {

// Runs the whole program on `app` and returns its exit code: 0 once the
// main window is closed, kStartupFailureExitCode when start-up fails, after
// `report` has been given the text for the user.
template <class App, class Form, class Report>
int RunProgram(App& app, Form*& form, Report&& report)
{
    UnitRunner units(ProgramUnits());
    if (const auto failure = units.Start()) {
        report(StartupFailureText(*failure));
        return kStartupFailureExitCode;
    }
    std::string failure;
    try {
        app.Initialize();
        app.CreateForm(form);
        app.Run();
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // The exit work: the forms go first, then the units end in reverse.
    app.DestroyComponents();
    form = nullptr;
    units.Finish();
    if (failure.empty()) return 0;
    report(StartupFailureText(failure));
    return kStartupFailureExitCode;
}

}  // namespace vowlix
