// Real files for tests: a temporary folder, UTF-8 names, a fake executable
// path, the current folder, and a guard against calls that hang.
#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "platform/application.h"

namespace vowlix::test {

namespace fs = std::filesystem;

// The program's UTF-8 text for a path, and back.
std::string Utf8(const fs::path& path);
fs::path PathOf(std::string_view utf8);

// A new empty folder under the system's temporary folder, removed with all
// it holds when the object goes. Its name holds a non-ASCII letter, so every
// test also covers names outside ASCII.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const fs::path& path() const { return path_; }
    // The UTF-8 full name of `relative` inside the folder.
    std::string Name(std::string_view relative = {}) const;

private:
    fs::path path_;
};

void WriteFile(const fs::path& path, std::string_view bytes);
std::string ReadFile(const fs::path& path);

// Everything a folder holds, with each entry's bytes and modification time,
// and the folder's own modification time: equal snapshots mean nothing was
// written, created or removed.
struct FolderSnapshot {
    fs::file_time_type folderTime;
    std::map<fs::path, std::pair<std::string, fs::file_time_type>> entries;
    bool operator==(const FolderSnapshot&) const = default;
};
FolderSnapshot Snapshot(const fs::path& folder);

// An application object whose executable sits at a given path; it is the
// process's Application while it lives.
class FakeApplication : public TApplication {
public:
    explicit FakeApplication(std::string exeName);
    FakeApplication(const FakeApplication&) = delete;
    FakeApplication& operator=(const FakeApplication&) = delete;
    ~FakeApplication() override;
    std::string ExeName() const override { return exeName_; }

private:
    std::string exeName_;
    TApplication* previous_;
};

// Makes `folder` the current folder while the object lives.
class CurrentFolder {
public:
    explicit CurrentFolder(const fs::path& folder);
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;
    ~CurrentFolder();

private:
    fs::path previous_;
};

// Ends the test process with a message when it is still alive after
// `limit`: a call that hangs fails the test instead of stalling the run.
class Watchdog {
public:
    explicit Watchdog(std::string what, std::chrono::seconds limit = std::chrono::seconds(20));
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    ~Watchdog();

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

}  // namespace vowlix::test
