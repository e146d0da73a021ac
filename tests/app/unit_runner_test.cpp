// Start-up order, end order, and what a failing start-up step leaves behind.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/unit_runner.h"

namespace vowlix {
namespace {

// Checks the order in which UnitRunner starts and ends its units. The step functions append to
// this one log, which outlives each test, so the tests that compare it clear it first.
std::vector<std::string> steps;

// The template argument gives each unit a function of its own that needs no parameters.
template <char Name>
void Start()
{
    steps.push_back(std::string("start ") + Name);
}
template <char Name>
void Finish()
{
    steps.push_back(std::string("end ") + Name);
}
void Fail() { throw std::runtime_error("unit B failed"); }
void FailOddly() { throw 42; }

TEST(UnitRunner, StartsInOrderAndEndsInReverseOnce)
{
    steps.clear();
    // B has no steps, so the log goes straight from A to C.
    const Unit units[] = {{"A", Start<'A'>, Finish<'A'>}, {"B"}, {"C", Start<'C'>, Finish<'C'>}};
    UnitRunner runner(units);
    EXPECT_EQ(runner.Start(), std::nullopt);
    runner.Finish();
    // The second call must add nothing to the log.
    runner.Finish();
    EXPECT_EQ(steps, (std::vector<std::string>{"start A", "start C", "end C", "end A"}));
}

TEST(UnitRunner, AFailingStepEndsTheStartedUnitsInReverse)
{
    steps.clear();
    // B's own finish step must not run, since its start failed, and D must never start.
    const Unit units[] = {{"A", Start<'A'>, Finish<'A'>},
                          {"C", Start<'C'>, Finish<'C'>},
                          {"B", Fail, Finish<'B'>},
                          {"D", Start<'D'>, Finish<'D'>}};
    UnitRunner runner(units);
    EXPECT_EQ(runner.Start(), std::optional<std::string>("unit B failed"));
    runner.Finish();
    EXPECT_EQ(steps, (std::vector<std::string>{"start A", "start C", "end C", "end A"}));
}

TEST(UnitRunner, ANonStandardExceptionIsReportedByUnit)
{
    // An int carries no message, so the expected text names the unit instead.
    const Unit units[] = {{"UOdd", FailOddly}};
    UnitRunner runner(units);
    EXPECT_EQ(runner.Start(), std::optional<std::string>("unknown exception in unit UOdd"));
}

}  // namespace
}  // namespace vowlix
