// Runs the units' start-up steps in order and their end steps in reverse.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "app/unit_table.h"

namespace vowlix {

// The exit code of a process whose start-up failed.
inline constexpr int kStartupFailureExitCode = 217;

// What the user is told when start-up fails with `message`.
std::string StartupFailureText(const std::string& message);

class UnitRunner {
public:
    explicit UnitRunner(std::span<const Unit> units) : units_(units) {}

    // Runs the start-up steps in order. When one throws, start-up ends: the
    // end steps of the units started so far run in reverse order and the
    // exception's message is returned. Returns nothing when all started.
    std::optional<std::string> Start();

    // Runs the end steps of the started units in reverse order, once.
    void Finish();

private:
    std::span<const Unit> units_;
    std::size_t started_ = 0;
};

}  // namespace vowlix
