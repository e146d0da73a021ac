// RunOnThreads: a shared counter hands out the tasks, and the first
// exception stops the others at their next task. The threads are kept
// between calls, waiting for the next: a search runs several calls one after
// another (its pieces, then the shards of a table, then the pieces again),
// and starting a dozen threads for each costs a millisecond or more.
#include "puzzle/run_on_threads.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace vowlix {
namespace {

// Threads that wait for one job at a time. A call made while the pool runs
// another (from one of its own threads, or from a second thread at once)
// starts threads of its own instead, so that no call waits on another.
class ThreadPool {
public:
    // Never destroyed: its threads still wait in it when the program ends.
    static ThreadPool& Shared()
    {
        static ThreadPool* const pool = new ThreadPool;
        return *pool;
    }

    // Runs job() on `helpers` of the pool's threads and on this one; false,
    // with nothing run, when the pool is busy.
    bool Run(std::size_t helpers, const std::function<void()>& job)
    {
        {
            const std::lock_guard<std::mutex> hold(mutex_);
            if (job_ != nullptr) return false;
            while (threads_.size() < helpers) threads_.emplace_back([this] { Serve(); });
            job_ = &job;
            unclaimed_ = helpers;
        }
        wake_.notify_all();
        job();
        std::unique_lock<std::mutex> hold(mutex_);
        // Helpers that have not yet woken are not needed: the job's tasks
        // are all taken once this thread's run of it returns.
        unclaimed_ = 0;
        done_.wait(hold, [this] { return running_ == 0; });
        job_ = nullptr;
        return true;
    }

private:
    void Serve()
    {
        std::unique_lock<std::mutex> hold(mutex_);
        for (;;) {
            wake_.wait(hold, [this] { return unclaimed_ != 0; });
            --unclaimed_;
            ++running_;
            const std::function<void()>& job = *job_;
            hold.unlock();
            job();
            hold.lock();
            if (--running_ == 0) done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::vector<std::thread> threads_;
    const std::function<void()>* job_ = nullptr;  // the job running, if any
    std::size_t unclaimed_ = 0;                   // helpers the job still wants
    std::size_t running_ = 0;                     // helpers in the job
};

}  // namespace

void RunOnThreads(std::size_t threads, std::size_t tasks, const std::function<void(std::size_t)>& work)
{
    threads = std::min(threads, tasks);
    if (threads == 0) return;
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> slots{0};
    std::vector<std::exception_ptr> errors(threads);
    const std::function<void()> run = [&] {
        const std::size_t t = slots++;
        try {
            for (std::size_t k = next++; k < tasks; k = next++) work(k);
        } catch (...) {
            errors[t] = std::current_exception();
            next = tasks;
        }
    };
    if (threads == 1 || !ThreadPool::Shared().Run(threads - 1, run)) {
        std::vector<std::thread> started;
        started.reserve(threads - 1);
        for (std::size_t t = 1; t < threads; ++t) started.emplace_back(run);
        run();
        for (std::thread& thread : started) thread.join();
    }
    for (const std::exception_ptr& error : errors) {
        if (error) std::rethrow_exception(error);
    }
}

}  // namespace vowlix
