// The examples the documentation shows, run as they stand on the example
// puzzles of data/examples: README.md's from the source folder, and the
// examples folder's own README.txt from inside it, as installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/search_cli/search_fixture.h"

namespace vowlix::search_test {
namespace {

struct Example {
    std::vector<std::string> args;
    std::vector<std::string> out;  // its lines; a line "..." stands for lines left out
};

std::vector<std::string> Lines(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Every "    $ vowlix-search ARGS" of `file`, with the indented lines that
// follow it up to the next command or the end of the indented block (empty
// lines inside it included).
std::vector<Example> ExamplesOf(const std::filesystem::path& file)
{
    constexpr std::string_view kIndent = "    ";
    constexpr std::string_view kCommand = "    $ vowlix-search ";
    const std::vector<std::string> lines = Lines(file);
    std::vector<Example> examples;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].starts_with(kCommand)) continue;
        Example example;
        std::istringstream words(lines[i].substr(kCommand.size()));
        for (std::string word; words >> word;) example.args.push_back(word);
        std::size_t end = i + 1;
        for (std::size_t j = i + 1; j < lines.size() && !lines[j].starts_with(kCommand); ++j) {
            if (!lines[j].empty() && !lines[j].starts_with(kIndent)) break;
            if (!lines[j].empty()) end = j + 1;
        }
        for (std::size_t j = i + 1; j < end; ++j) {
            example.out.push_back(lines[j].empty() ? std::string() : lines[j].substr(kIndent.size()));
        }
        examples.push_back(std::move(example));
    }
    return examples;
}

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class Examples : public SearchCli {
protected:
    const std::filesystem::path source_ = SystemPath(VOWLIX_SOURCE_DIR);

    // Runs each example of `file` in `folder` (relative to the test's
    // folder, which holds data/examples); how many ran.
    std::size_t RunAll(const std::filesystem::path& file, const std::filesystem::path& folder)
    {
        std::size_t ran = 0;
        for (const Example& example : ExamplesOf(file)) {
            const std::string command = ::testing::PrintToString(example.args);
            // Words split at blanks: the examples quote nothing.
            for (const std::string& arg : example.args) {
                EXPECT_EQ(arg.find_first_of("'\"\\|<>"), std::string::npos) << file << ": " << command;
            }
            // Discovery's chances hang on the base list, which differs from
            // one machine to another unless the example names it.
            const bool discovers =
                std::find(example.args.begin(), example.args.end(), "--discover") != example.args.end();
            const bool namesBase = std::find(example.args.begin(), example.args.end(), "--base") != example.args.end();
            if (discovers && !namesBase) continue;
            const RunSpec spec{SystemPath(VOWLIX_SEARCH_EXE), example.args, folder_ / folder, std::nullopt,
                               std::nullopt};
            const RunResult run = RunProgram(spec);
            EXPECT_EQ(run.err, "") << file << ": " << command;
            EXPECT_LE(run.exitCode, 1) << file << ": " << command;
            const std::vector<std::string> out = SplitLines(run.out);
            const auto cut = std::find(example.out.begin(), example.out.end(), "...");
            if (cut == example.out.end()) {
                EXPECT_EQ(out, example.out) << file << ": " << command;
            } else {
                // The lines before "..." begin the output, those after end it.
                const std::vector<std::string> head(example.out.begin(), cut);
                const std::vector<std::string> tail(cut + 1, example.out.end());
                if (out.size() < head.size() + tail.size()) {
                    ADD_FAILURE() << file << ": " << command << " writes only " << run.out;
                    continue;
                }
                EXPECT_EQ(std::vector<std::string>(out.begin(), out.begin() + head.size()), head) << command;
                EXPECT_EQ(std::vector<std::string>(out.end() - tail.size(), out.end()), tail) << command;
            }
            ++ran;
        }
        return ran;
    }

    void SetUp() override
    {
        SearchCli::SetUp();
        std::filesystem::create_directories(folder_ / "data");
        std::filesystem::copy(source_ / "data" / "examples", folder_ / "data" / "examples");
    }
};

TEST_F(Examples, ReadmeExamplesAsTheyStand) { EXPECT_GE(RunAll(source_ / "README.md", "."), 2u); }

TEST_F(Examples, ExamplesFolderReadmeFromInsideIt)
{
    EXPECT_GE(RunAll(source_ / "data" / "examples" / "README.txt", std::filesystem::path("data") / "examples"), 4u);
}

}  // namespace
}  // namespace vowlix::search_test
