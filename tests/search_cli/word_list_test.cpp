// Word lists as they come: CR LF, bytes that are not UTF-8, NUL bytes,
// non-ASCII names and letter sets, a million lines; from FIFOs, pipes and
// process substitution; and the files no program should be able to read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/search_cli/search_fixture.h"

#ifdef _WIN32
#include <windows.h>

#include <thread>
#else
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <thread>
#endif

namespace vowlix::search_test {
namespace {

using namespace std::string_literals;

// Alternation with the vowels: "Sofa Bed" once its blank and CR LF are gone,
// a byte that is not UTF-8 and a NUL as characters of their own, and "ä" as
// one character, not two bytes.
const std::string kOddList =
    "Sofa Bed\r\na\xff"
    "a\r\na\0a\r\nKate Moss\r\n\xc3\xa4"
    "a\r\npa"s;

TEST_F(SearchCli, WordListLinesAreReadAsTheBoxesReadThem)
{
    Write("left.txt", "Demi Lovato\r\n");
    Write("odd.txt", kOddList);
    const RunResult run = Run({"--left", "left.txt", "--right", "odd.txt", "--rule", "2", "--set", "aeiou"});
    const std::string solution = "Solution!!\nRule 2 with letter set 1, word ";
    EXPECT_EQ(run.out,
              "Rule 2 with letter set 1, passes all left column phrases, now check possible solution words\n" +
                  solution + "Sofa Bed passes tests)\n" + solution +
                  "a\xff"
                  "a passes tests)\n" +
                  solution + "a\0a passes tests)\n"s + solution +
                  "\xc3\xa4"
                  "a passes tests)\n" +
                  solution + "pa passes tests)\n");
    EXPECT_EQ(run.exitCode, 0);
}

TEST_F(SearchCli, JsonWritesEveryPhraseAsValidText)
{
    Write("left.txt", "Demi Lovato\n");
    Write("odd.txt", kOddList);
    const RunResult run =
        Run({"--left", "left.txt", "--right", "odd.txt", "--rule", "2", "--set", "a\"e\\iou", "--json"});
    EXPECT_EQ(run.out,
              "{\"rule\":2,\"letter_set_number\":1,\"letter_set\":\"a\\\"e\\\\iou\",\"left_passed\":true,"
              "\"failed_at\":null,\"solutions\":[\"Sofa Bed\",\"a\\ufffda\",\"a\\u0000a\",\"\xc3\xa4"
              "a\","
              "\"pa\"]}\n");
    EXPECT_EQ(run.exitCode, 0);
}

TEST_F(SearchCli, NonAsciiFileNamesAndLetterSets)
{
    Write("l\xc3\xa4nge links.txt", "b\xc3\xa4\n");
    Write("w\xc3\xb6rter \xc3\xa4.txt",
          "c\xc3\xa4\ncc\n\xc3\xa4"
          "b\nC\xc3\x84\n");
    const RunResult run = Run({"--left", "l\xc3\xa4nge links.txt", "--right", "w\xc3\xb6rter \xc3\xa4.txt", "--rule",
                               "2", "--set", "\xc3\xa4", "--solutions"});
    // Upper-casing changes a to z only: "Ä" is not in the set "ä".
    EXPECT_EQ(run.out,
              "c\xc3\xa4\n\xc3\xa4"
              "b\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitCode, 0);
}

// Phrase `i` of the long list: consonants and "a" in turn, one pair per
// digit of i, so every phrase differs; all but every fiftieth end in "xx".
std::string LongListPhrase(int i)
{
    std::string phrase = "ba";
    for (const char digit : std::to_string(i)) {
        phrase += "bcdfghjklm"[digit - '0'];
        phrase += 'a';
    }
    if (i % 50 != 0) phrase += "xx";
    return phrase;
}

TEST_F(SearchCli, MillionLineWordList)
{
    constexpr int kLines = 1'000'000;
    std::string list;
    std::string solutions;
    for (int i = 0; i < kLines; ++i) {
        const std::string phrase = LongListPhrase(i);
        list += phrase + (i % 2 ? "\r\n" : "\n");
        if (i % 50 == 0) solutions += phrase + "\n";
    }
    Write("left.txt", "ba\n");
    Write("long.txt", list);

    const RunResult listed =
        Run({"--left", "left.txt", "--right", "long.txt", "--rule", "2", "--set", "a", "--solutions"});
    EXPECT_TRUE(listed.out == solutions) << "solution lines differ; " << listed.out.size() << " bytes" << listed.err;
    EXPECT_EQ(listed.exitCode, 0);

    const RunResult report = Run({"--left", "left.txt", "--right", "long.txt", "--rule", "2", "--set", "a"});
    EXPECT_EQ(std::count(report.out.begin(), report.out.end(), '\n'), 1 + 2 * (kLines / 50));
    EXPECT_TRUE(report.out.ends_with("Solution!!\nRule 2 with letter set 1, word " + LongListPhrase(kLines - 50) +
                                     " passes tests)\n"));
    EXPECT_EQ(report.exitCode, 0);
}

#ifdef _WIN32

// A file another program holds open with no sharing cannot be read.
TEST_F(SearchCli, FileInUseIsAnError)
{
    Write("left.txt", "ba\n");
    const auto locked = Write("locked.txt", "ba\n");
    const HANDLE hold = CreateFileW(locked.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(hold, INVALID_HANDLE_VALUE);
    const RunResult run = Run({"--left", "left.txt", "--right", "locked.txt"});
    CloseHandle(hold);
    EXPECT_EQ(run.err, "vowlix-search: --right locked.txt: permission denied\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.exitCode, 2);
}

// A named pipe whose server writes more than the pipe holds and then goes:
// read to its end like a file.
TEST_F(SearchCli, NamedPipeIsReadToItsEnd)
{
    Write("left.txt", "ba\n");
    const std::string name = "\\\\.\\pipe\\vowlix-search-test-" + std::to_string(GetCurrentProcessId());
    const std::wstring wide(name.begin(), name.end());
    const HANDLE pipe =
        CreateNamedPipeW(wide.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
    ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
    std::thread server([pipe] {
        if (ConnectNamedPipe(pipe, nullptr) || GetLastError() == ERROR_PIPE_CONNECTED) {
            const std::string bytes = std::string(200'000, 'x') + "\nta\n";
            DWORD written = 0;
            WriteFile(pipe, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
            FlushFileBuffers(pipe);
        }
        CloseHandle(pipe);
    });
    const RunResult run = Run({"--left", "left.txt", "--right", name, "--rule", "2", "--set", "a", "--solutions"});
    // A program that never opened the pipe leaves the server waiting for a
    // client: be that client.
    const HANDLE client = CreateFileW(wide.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (client != INVALID_HANDLE_VALUE) CloseHandle(client);
    server.join();
    EXPECT_EQ(run.out, "ta\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitCode, 0);
}

#else

// Writes `bytes` into the FIFO `path` from a thread of its own; it waits in
// open() for the reader, as `cmd > fifo` does.
std::thread FifoWriter(const std::filesystem::path& path, std::string bytes)
{
    return std::thread([path, bytes = std::move(bytes)] { std::ofstream(path, std::ios::binary) << bytes; });
}

// Both columns from FIFOs whose writers are already waiting: each is opened
// once and read to its end.
TEST_F(SearchCli, BothColumnsFromFifos)
{
    const auto left = folder_ / "left";
    const auto right = folder_ / "right";
    ASSERT_EQ(mkfifo(left.c_str(), 0600), 0);
    ASSERT_EQ(mkfifo(right.c_str(), 0600), 0);
    std::thread leftWriter = FifoWriter(left, "ba\n");
    std::thread rightWriter = FifoWriter(right, std::string(200'000, 'x') + "\nta\n");
    const RunResult run = Run({"--left", "left", "--right", "right", "--rule", "2", "--set", "a", "--solutions"});
    leftWriter.join();
    rightWriter.join();
    EXPECT_EQ(run.out, "ta\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitCode, 0);
}

// What a shell hands over for <(cmd) and for a pipe into /dev/stdin.
TEST_F(SearchCli, ProcessSubstitutionAndDevStdin)
{
    const std::string exe = SystemPath(VOWLIX_SEARCH_EXE).string();
    const RunResult run = RunProgram(
        {"/bin/bash",
         {"-c", "printf 'ta\\nxx\\n' | \"$0\" --left <(printf 'ba\\n') --right /dev/stdin --rule 2 --set a --solutions",
          exe},
         folder_,
         std::nullopt,
         std::nullopt});
    EXPECT_EQ(run.out, "ta\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitCode, 0);
}

TEST_F(SearchCli, UnreadableFileIsAnError)
{
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    Write("left.txt", "ba\n");
    const auto closed = Write("closed.txt", "ba\n");
    std::filesystem::permissions(closed, std::filesystem::perms::none);
    const RunResult run = Run({"--left", "left.txt", "--right", "closed.txt"});
    EXPECT_EQ(run.err, "vowlix-search: --right closed.txt: permission denied\n");
    EXPECT_EQ(run.exitCode, 2);
}

// Standard input from a pipe, longer than one read and with no size to ask
// for: read to its end all the same.
TEST_F(SearchCli, StandardInputFromAPipe)
{
    Write("right.txt", "ta\nxx\n");
    const auto fifo = folder_ / "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    constexpr int kLines = 1'000'000;
    std::thread writer([&] {
        std::ofstream out(fifo, std::ios::binary);
        for (int i = 0; i < kLines; ++i) out << "ba\n";
    });
    const RunResult run = Run({"--left", "-", "--right", "right.txt", "--rule", "2", "--set", "a", "--json"}, "pipe");
    writer.join();
    EXPECT_EQ(run.out,
              "{\"rule\":2,\"letter_set_number\":1,\"letter_set\":\"a\",\"left_passed\":true,"
              "\"failed_at\":null,\"solutions\":[\"ta\"]}\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitCode, 0);
}

// Output that cannot be written is an error, not a success.
TEST_F(SearchCli, FullDiskIsAnError)
{
    Write("left.txt", "ba\n");
    Write("right.txt", "ta\n");
    RunSpec request{SystemPath(VOWLIX_SEARCH_EXE),
                    {"--left", "left.txt", "--right", "right.txt"},
                    folder_,
                    std::nullopt,
                    "/dev/full"};
    const RunResult run = RunProgram(request);
    EXPECT_EQ(run.err, "vowlix-search: cannot write to standard output\n");
    EXPECT_EQ(run.exitCode, 2);
}

#endif

}  // namespace
}  // namespace vowlix::search_test
