// Running a program as its own process with files for its standard streams,
// on Linux and (under Wine) on Windows.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vowlix::search_test {

struct RunResult {
    int exitCode = -1;
    std::string out;  // standard output, byte for byte
    std::string err;  // standard error
};

struct RunSpec {
    std::filesystem::path program;
    std::vector<std::string> args;                // UTF-8
    std::filesystem::path folder;                 // the working folder; output files go here too
    std::optional<std::filesystem::path> input;   // standard input; none: an empty one
    std::optional<std::filesystem::path> output;  // standard output; none: a file read back
};

// Runs the program and waits for it (at most two minutes, then it is ended
// and the exit code is -1).
RunResult RunProgram(const RunSpec& run);

// A path as the running system names it: under Wine a Unix path from the
// build becomes one on drive Z:.
std::filesystem::path SystemPath(const std::string& buildPath);

}  // namespace vowlix::search_test
