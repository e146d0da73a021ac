// RunOnThreads with std::thread: a shared counter hands out the tasks, and
// the first exception stops the others at their next task.
#include "puzzle/run_on_threads.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace vowlix {

void RunOnThreads(std::size_t threads, std::size_t tasks, const std::function<void(std::size_t)>& work)
{
    threads = std::min(threads, tasks);
    std::atomic<std::size_t> next{0};
    std::vector<std::exception_ptr> errors(threads);
    const auto run = [&](std::size_t t) {
        try {
            for (std::size_t k = next++; k < tasks; k = next++) work(k);
        } catch (...) {
            errors[t] = std::current_exception();
            next = tasks;
        }
    };
    std::vector<std::thread> started;
    started.reserve(threads);
    for (std::size_t t = 1; t < threads; ++t) started.emplace_back(run, t);
    if (threads != 0) run(0);
    for (std::thread& thread : started) thread.join();
    for (const std::exception_ptr& error : errors) {
        if (error) std::rethrow_exception(error);
    }
}

}  // namespace vowlix
