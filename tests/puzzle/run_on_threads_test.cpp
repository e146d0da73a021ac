// RunOnThreads: every task once, whatever the threads, call after call on
// the threads it keeps; a task's exception comes back; a call made from
// within a task, or from two threads at once, runs as any other.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "puzzle/run_on_threads.h"

namespace vowlix {
namespace {

// How many times each task ran.
std::vector<int> Runs(std::size_t threads, std::size_t tasks)
{
    std::vector<std::atomic<int>> counts(tasks);
    RunOnThreads(threads, tasks, [&](std::size_t k) { ++counts[k]; });
    return std::vector<int>(counts.begin(), counts.end());
}

TEST(RunOnThreads, RunsEveryTaskOnceCallAfterCall)
{
    for (int round = 0; round < 20; ++round) {
        for (const std::size_t threads : {1, 2, 7, 64}) {
            for (const std::size_t tasks : {0, 1, 3, 1000}) {
                EXPECT_EQ(Runs(threads, tasks), std::vector<int>(tasks, 1)) << threads << " threads, " << tasks;
            }
        }
    }
}

TEST(RunOnThreads, ATasksExceptionComesBackAndTheNextCallRuns)
{
    std::atomic<int> ran{0};
    EXPECT_THROW(RunOnThreads(4, 100,
                              [&](std::size_t k) {
                                  ++ran;
                                  if (k == 10) throw std::runtime_error("task 10");
                              }),
                 std::runtime_error);
    EXPECT_LE(ran.load(), 100);
    EXPECT_EQ(Runs(4, 100), std::vector<int>(100, 1));
}

TEST(RunOnThreads, ACallFromATaskRuns)
{
    std::vector<std::atomic<int>> counts(8 * 50);
    RunOnThreads(8, 8, [&](std::size_t outer) {
        RunOnThreads(3, 50, [&](std::size_t inner) { ++counts[outer * 50 + inner]; });
    });
    EXPECT_EQ(std::vector<int>(counts.begin(), counts.end()), std::vector<int>(8 * 50, 1));
}

TEST(RunOnThreads, CallsFromTwoThreadsAtOnceBothRun)
{
    std::vector<int> first;
    std::vector<int> second;
    for (int round = 0; round < 20; ++round) {
        std::thread other([&] { second = Runs(6, 500); });
        first = Runs(6, 500);
        other.join();
        EXPECT_EQ(first, std::vector<int>(500, 1));
        EXPECT_EQ(second, std::vector<int>(500, 1));
    }
}

}  // namespace
}  // namespace vowlix
