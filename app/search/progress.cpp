// The progress line's own thread: it sleeps for the first second, then
// redraws the line from what the program last told it.
#include "app/search/progress.h"

#include "app/search/output_stream.h"

namespace vowlix::search {
namespace {

using namespace std::chrono_literals;

constexpr auto kFirstShown = 1s;
constexpr auto kRedraw = 250ms;

}  // namespace

Progress::Progress(bool shown)
{
    if (shown) thread_ = std::thread([this] { Run(); });
}

Progress::~Progress() { Stop(); }

void Progress::Stage(std::string stage)
{
    const std::lock_guard lock(mutex_);
    stage_ = std::move(stage);
}

void Progress::Searching(std::size_t phrases, const std::atomic<std::uint64_t>& found)
{
    const std::lock_guard lock(mutex_);
    stage_ = "searching " + std::to_string(phrases) + " phrases";
    found_ = &found;
}

std::unique_lock<std::mutex> Progress::Hold()
{
    std::unique_lock lock(mutex_);
    Wipe();
    return lock;
}

void Progress::Stop()
{
    {
        const std::lock_guard lock(mutex_);
        stopped_ = true;
        Wipe();
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void Progress::Run()
{
    std::unique_lock lock(mutex_);
    if (wake_.wait_for(lock, kFirstShown, [this] { return stopped_; })) return;
    do {
        Draw();
    } while (!wake_.wait_for(lock, kRedraw, [this] { return stopped_; }));
}

void Progress::Draw()
{
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start_);
    std::string line = "vowlix-search: " + stage_;
    if (found_ != nullptr) line += ", " + std::to_string(found_->load(std::memory_order_relaxed)) + " solutions so far";
    line += " (" + std::to_string(seconds.count()) + " s)";
    // Blanks over what is left of a longer line drawn before.
    if (line.size() < drawnWidth_) line.append(drawnWidth_ - line.size(), ' ');
    WriteError("\r" + line);
    drawnWidth_ = line.size();
}

void Progress::Wipe()
{
    if (drawnWidth_ == 0) return;
    WriteError("\r" + std::string(drawnWidth_, ' ') + "\r");
    drawnWidth_ = 0;
}

}  // namespace vowlix::search
