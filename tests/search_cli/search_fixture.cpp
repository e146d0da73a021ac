// The test folder and the program's path.
#include "tests/search_cli/search_fixture.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>

#include "ui/form1_texts.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace vowlix::search_test {

// Gives each test a folder of its own, fills it with input files and runs the built program in it.
// SetUp creates the folder and TearDown removes it; Write, Run and Listing all work on that one
// path. Names and arguments are UTF-8 text, turned into paths by PathOf and back by TextOf, so
// that tests read the same on each system.
std::filesystem::path PathOf(std::string_view utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string TextOf(const std::filesystem::path& path)
{
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

std::string TestData(std::string_view name)
{
    // A file that cannot be opened reads as an empty string, with no error of its own.
    std::ifstream in(SystemPath(VOWLIX_SEARCH_TEST_DATA) / PathOf(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

namespace {

unsigned long ProcessNumber()
{
#ifdef _WIN32
    return GetCurrentProcessId();
#else
    return static_cast<unsigned long>(getpid());
#endif
}

}  // namespace

void SearchCli::SetUp()
{
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process's own number and a random one: several builds of these
    // tests may run at once on one machine, each in folders of its own.
    std::string name = std::string("vowlix-search-") + test->test_suite_name() + "-" + test->name() + "-" +
        std::to_string(ProcessNumber()) + "-" + std::to_string(std::random_device()());
    // Names of parameterized tests contain slashes, as in SearchCli/Options, which would otherwise
    // make nested folders.
    for (char& c : name) {
        if (c == '/') c = '-';
    }
    folder_ = std::filesystem::temp_directory_path() / PathOf(name);
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
}

void SearchCli::TearDown()
{
    // With an error code, a folder that cannot be removed does not throw and so does not fail the
    // test.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::filesystem::path SearchCli::Write(std::string_view name, std::string_view bytes) const
{
    const auto path = folder_ / PathOf(name);
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps LF and CR as given on Windows too. The temporary stream closes at the end
    // of the statement, so the program finds the whole file.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

RunResult SearchCli::Run(std::vector<std::string> args, std::optional<std::string> input,
                         std::optional<std::filesystem::path> program) const
{
    // No output file is named, so RunProgram reads standard output back into the result.
    RunSpec request{program ? *program : SystemPath(VOWLIX_SEARCH_EXE), std::move(args), folder_, std::nullopt,
                    std::nullopt};
    if (input) request.input = folder_ / PathOf(*input);
    return RunProgram(request);
}

std::vector<std::string> SearchCli::Listing() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
        const std::string name = TextOf(entry.path().filename());
        if (!name.starts_with("run-std")) names.push_back(name);
    }
    // Directory order is unspecified; sorting lets two listings be compared directly.
    std::sort(names.begin(), names.end());
    return names;
}

void SearchCli::WriteSample() const
{
    Write("left.txt", kTestList1Text);
    Write("right.txt", kTestList2Text);
}

}  // namespace vowlix::search_test
