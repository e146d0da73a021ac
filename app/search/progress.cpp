// The progress line's own thread: it sleeps for the first second, then
// redraws the line from what the program last told it.
#include "app/search/progress.h"

#include <algorithm>

#include "app/search/output_stream.h"
#include "puzzle/format_text.h"

namespace vowlix::search {
namespace {

using namespace std::chrono_literals;

// Draws a status line from a thread of its own while other threads change what it says. The stage,
// the counter's address and the drawn width are shared under mutex_: Run holds it except while
// waiting, and Hold hands it to the caller, which keeps redraws away until it is released. Draw
// and Wipe take no lock and rely on their caller having it.
constexpr auto kFirstShown = 1s;
constexpr auto kRedraw = 250ms;

}  // namespace

Progress::Progress(bool shown)
{
    // Without the thread drawnWidth_ stays 0, so Wipe writes nothing.
    if (shown) thread_ = std::thread([this] { Run(); });
}

Progress::~Progress() { Stop(); }

void Progress::Stage(std::string stage)
{
    const std::lock_guard lock(mutex_);
    stage_ = std::move(stage);
}

void Progress::Searching(const std::atomic<std::uint64_t>& found)
{
    const std::lock_guard lock(mutex_);
    stage_ = "searching";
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
        // Set under the mutex so that Run cannot miss the wake-up between its test and its sleep.
        // The lock ends before the join, as Run needs it to return.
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
    if (stage_.empty()) {
        Wipe();
        return;
    }
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start_);
    std::string line = FormatText("\rvowlix-search: %s", {stage_});
    if (found_ != nullptr) {
        const auto found = static_cast<std::int64_t>(found_->load(std::memory_order_relaxed));
        line += FormatText(", %d solutions so far", {found});
    }
    line += FormatText(" (%d s)", {static_cast<std::int64_t>(seconds.count())});
    // Blanks over what is left of a longer line drawn before.
    const std::size_t width = line.size() - 1;
    if (width < drawnWidth_) line.append(drawnWidth_ - width, ' ');
    WriteError(line);
    drawnWidth_ = std::max(width, drawnWidth_);
}

void Progress::Wipe()
{
    if (drawnWidth_ == 0) return;
    // For a width of 40: a CR, 40 blanks, and a CR to bring the cursor back.
    std::string blank(drawnWidth_ + 2, ' ');
    blank.front() = '\r';
    blank.back() = '\r';
    WriteError(blank);
    drawnWidth_ = 0;
}

}  // namespace vowlix::search
