// The progress line on standard error: shown only when standard error is a
// terminal and the work has taken a second, redrawn a few times a second,
// and wiped before output reaches the terminal and when the work is done.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace vowlix::search {

class Progress {
public:
    // Draws nothing at all unless `shown`.
    explicit Progress(bool shown);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // What the program does now, as the line says it ("reading words.txt");
    // an empty stage shows no line.
    void Stage(std::string stage);
    // The search has started; `found` counts the solutions as they come.
    void Searching(const std::atomic<std::uint64_t>& found);

    // Wipes the line and keeps it away while the lock is held, so that
    // other text can go to the terminal.
    std::unique_lock<std::mutex> Hold();
    // Wipes the line for good.
    void Stop();

private:
    void Run();
    void Draw();
    void Wipe();

    const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopped_ = false;
    std::string stage_;
    const std::atomic<std::uint64_t>* found_ = nullptr;
    std::size_t drawnWidth_ = 0;
    std::thread thread_;
};

}  // namespace vowlix::search
