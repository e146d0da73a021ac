// Start-up and end of the program's units.
#include "app/unit_runner.h"

#include <exception>

#include "platform/application.h"

namespace vowlix {

// Runs each unit's start step in table order and, through Finish, the end steps backwards. Both
// share started_, the count of units begun and not yet ended, so a failed Start leaves nothing for
// a later Finish.
std::optional<std::string> UnitRunner::Start()
{
    std::optional<std::string> failure;
    for (const Unit& unit : units_) {
        try {
            if (unit.start != nullptr) unit.start();
        } catch (const std::exception& e) {
            failure = e.what();
        } catch (...) {
            failure = "unknown exception in unit " + std::string(unit.name);
        }
        if (failure) break;
        // Skipped for the unit that threw, so its own end step never runs.
        ++started_;
    }
    if (failure) Finish();
    return failure;
}

std::string StartupFailureText(const std::string& message)
{
    return Application->Title() + " could not start (run-time error " + std::to_string(kStartupFailureExitCode) +
        "): " + message;
}

void UnitRunner::Finish()
{
    while (started_ > 0) {
        const Unit& unit = units_[--started_];
        if (unit.finish != nullptr) unit.finish();
    }
}

}  // namespace vowlix
