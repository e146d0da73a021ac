// A fresh folder per test and the real vowlix-search run in it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/search_cli/program_run.h"

namespace vowlix::search_test {

// A UTF-8 file name as a path on this system.
std::filesystem::path PathOf(std::string_view utf8);
// A path as UTF-8 text, for the command line or a Dic.ini.
std::string TextOf(const std::filesystem::path& path);

// The file `name` beside these tests' sources, read whole.
std::string TestData(std::string_view name);

class SearchCli : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes `bytes` to `name` (UTF-8, relative to the test's folder).
    std::filesystem::path Write(std::string_view name, std::string_view bytes) const;
    // Runs the program from `program` (default: the build's) in the
    // test's folder, standard input from the file `input` if given.
    RunResult Run(std::vector<std::string> args, std::optional<std::string> input = std::nullopt,
                  std::optional<std::filesystem::path> program = std::nullopt) const;
    // The sample puzzle's columns in left.txt and right.txt.
    void WriteSample() const;
    // The names in the test's folder, apart from the run's own output files.
    std::vector<std::string> Listing() const;

    std::filesystem::path folder_;
};

}  // namespace vowlix::search_test
