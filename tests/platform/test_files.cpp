// Test files, folders and guards.
#include "tests/platform/test_files.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <utility>

namespace vowlix::test {

// The folder and Application guards change something outside themselves when made and put it back
// when they go, so nested guards of one kind must end in reverse order. Watchdog instead starts a
// thread that ends the process unless the destructor stops it in time. Names pass between paths
// and UTF-8 text through Utf8 and PathOf, and the file helpers throw when a file cannot be opened.
std::string Utf8(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

fs::path PathOf(std::string_view utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

TempFolder::TempFolder()
{
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate =
            fs::temp_directory_path() / PathOf("vowlix-dict-\xC3\xBC-" + std::to_string(random()));
        // False means that the name is already taken, so another number is tried; other failures
        // throw at once.
        if (fs::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("no temporary folder could be made");
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    // Tests may leave read-only entries behind; give write access back first.
    for (auto it = fs::recursive_directory_iterator(path_, ignored); it != fs::recursive_directory_iterator();
         it.increment(ignored)) {
        // Changing permissions follows links, so a link is skipped to leave its target alone. A
        // subfolder gets its rights before the increment that enters it.
        if (!it->is_symlink(ignored)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}

std::string TempFolder::Name(std::string_view relative) const
{
    // Appending an empty path would add a trailing separator to the folder's name.
    return relative.empty() ? Utf8(path_) : Utf8(path_ / PathOf(relative));
}

void WriteFile(const fs::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + Utf8(path));
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + Utf8(path));
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

FolderSnapshot Snapshot(const fs::path& folder)
{
    FolderSnapshot snapshot{fs::last_write_time(folder), {}};
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string bytes = entry.is_regular_file() ? ReadFile(entry.path()) : std::string();
        snapshot.entries[entry.path().filename()] = {bytes, entry.last_write_time()};
    }
    return snapshot;
}

FakeApplication::FakeApplication(std::string exeName) : exeName_(std::move(exeName)), previous_(Application)
{
    Application = this;
}

FakeApplication::~FakeApplication() { Application = previous_; }

CurrentFolder::CurrentFolder(const fs::path& folder) : previous_(fs::current_path()) { fs::current_path(folder); }

CurrentFolder::~CurrentFolder()
{
    std::error_code ignored;
    fs::current_path(previous_, ignored);
}

Watchdog::Watchdog(std::string what, std::chrono::seconds limit)
    : thread_([this, what = std::move(what), limit] {
          std::unique_lock lock(mutex_);
          // The predicate is tested before the first wait and after each wake-up, so neither an
          // early finish nor a spurious wake-up misleads the thread.
          if (!done_.wait_for(lock, limit, [this] { return finished_; })) {
              std::fprintf(stderr, "hung: %s did not finish\n", what.c_str());
              std::fflush(stderr);
              // No destructors or exit handlers run here, so none can block on the hung call.
              std::_Exit(1);
          }
      })
{
}

Watchdog::~Watchdog()
{
    {
        // Without the lock the flag could change between the thread's test and its wait; the
        // notification would be lost and the join would last until the limit ended the process.
        const std::lock_guard lock(mutex_);
        finished_ = true;
    }
    done_.notify_one();
    thread_.join();
}

}  // namespace vowlix::test
