// vowlix-search on a real pseudo-terminal: the progress line on standard
// error whatever standard output is, and standard output line by line on a
// terminal only. Linux: a pty from openpty, the writes seen by strace.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "tests/search_cli/search_fixture.h"

namespace vowlix::search_test {
namespace {

// Where a run's standard output goes.
enum class Output { Terminal, File, SlowPipe };

struct TerminalRun {
    std::string terminal;  // all the terminal showed, standard error's and perhaps output's
    std::string out;       // standard output, when it was not the terminal
    int exitCode = -1;
};

std::string ReadAll(int fd)
{
    std::string bytes;
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got > 0) {
            bytes.append(chunk, static_cast<std::size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            // A pty's master reads EIO once the last slave is closed.
            return bytes;
        }
    }
}

class Terminal : public SearchCli {
protected:
    // Runs `argv` in the test's folder with standard error on a new pseudo-
    // terminal. A slow pipe is read only after 2 s, so the program waits
    // on it while the progress line is due.
    TerminalRun Start(std::vector<std::string> argv, Output output) const
    {
        int master = -1;
        int slave = -1;
        EXPECT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
        int pipeEnds[2] = {-1, -1};
        if (output == Output::SlowPipe) {
            EXPECT_EQ(::pipe(pipeEnds), 0);
        }
        const std::string outFile = (folder_ / "run-stdout.bin").string();
        std::vector<char*> pointers;
        for (std::string& arg : argv) pointers.push_back(arg.data());
        pointers.push_back(nullptr);

        const pid_t child = ::fork();
        if (child == 0) {
            ::setsid();
            ::ioctl(slave, TIOCSCTTY, 0);
            const int in = ::open("/dev/null", O_RDONLY);
            const int out = output == Output::Terminal ? slave
                : output == Output::File               ? ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644)
                                                       : pipeEnds[1];
            if (in < 0 || out < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(slave, 2) < 0 ||
                ::chdir(folder_.c_str()) != 0) {
                ::_exit(127);
            }
            ::close(master);
            if (pipeEnds[0] >= 0) ::close(pipeEnds[0]);
            // LeakSanitizer cannot run under strace's ptrace.
            ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
            ::execv(pointers[0], pointers.data());
            ::_exit(127);
        }
        ::close(slave);
        TerminalRun run;
        std::string piped;
        std::thread pipeReader;
        if (output == Output::SlowPipe) {
            ::close(pipeEnds[1]);
            pipeReader = std::thread([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(2000));
                piped = ReadAll(pipeEnds[0]);
                ::close(pipeEnds[0]);
            });
        }
        run.terminal = ReadAll(master);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (pipeReader.joinable()) pipeReader.join();
        ::close(master);
        if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
        if (output == Output::File) {
            std::ifstream in(outFile, std::ios::binary);
            run.out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        } else {
            run.out = piped;
        }
        return run;
    }

    std::vector<std::string> Search(std::vector<std::string> args) const
    {
        args.insert(args.begin(), SystemPath(VOWLIX_SEARCH_EXE).string());
        return args;
    }

    // A right column of `count` different phrases that alternate like "ba",
    // 12 bytes a line: "ta" and a consonant and "a" for each digit of the
    // phrase's number.
    void WriteColumns(int count) const
    {
        std::string right;
        for (int i = 0; i < count; ++i) {
            right += "ta";
            for (int digits = i, n = 0; n < 5; ++n, digits /= 10)
                right += std::string(1, "bcdfghjklm"[digits % 10]) + "a";
            right.back() = '\n';
        }
        Write("left.txt", "ba\n");
        Write("right.txt", right);
    }
};

// The line a wipe leaves: blanks over the widest line drawn, between CRs.
std::size_t Wipes(const std::string& terminal)
{
    std::size_t wipes = 0;
    for (std::size_t at = terminal.find("\r   "); at != std::string::npos; at = terminal.find("\r   ", at + 1)) {
        const std::size_t end = terminal.find_first_not_of(' ', at + 1);
        if (end != std::string::npos && terminal[end] == '\r') {
            ++wipes;
            at = end;
        }
    }
    return wipes;
}

// Standard output blocks in a pipe nobody reads yet: the progress line is
// drawn all the same, and with --solutions it counts each phrase once,
// although two letter sets find every one.
TEST_F(Terminal, ProgressIsDrawnWhileOutputWaitsOnAPipe)
{
    constexpr int kPhrases = 20'000;
    WriteColumns(kPhrases);
    const TerminalRun run = Start(Search({"--left", "left.txt", "--right", "right.txt", "--rule", "2", "--set", "a",
                                          "--set", "a", "--solutions"}),
                                  Output::SlowPipe);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), kPhrases);
    EXPECT_NE(run.terminal.find("\rvowlix-search: searching, 20000 solutions so far ("), std::string::npos)
        << run.terminal;
    EXPECT_EQ(run.terminal.find("40000"), std::string::npos) << run.terminal;
    // Wiped once, at the end, and never over output that went elsewhere.
    EXPECT_EQ(Wipes(run.terminal), 1u) << run.terminal;
    EXPECT_TRUE(run.terminal.ends_with("\r")) << run.terminal;
}

// strace's line for each write(2) to standard output.
std::size_t OutputWrites(const std::filesystem::path& trace)
{
    std::ifstream in(trace);
    std::size_t writes = 0;
    for (std::string line; std::getline(in, line);) writes += line.starts_with("write(1,");
    return writes;
}

TEST_F(Terminal, OutputGoesLineByLineOnATerminalOnly)
{
    WriteColumns(300);
    const std::string trace = (folder_ / "trace.txt").string();
    const auto traced = [&](const std::vector<std::string>& args) {
        std::vector<std::string> argv{VOWLIX_STRACE, "-qq", "-e", "trace=write", "-e", "signal=none", "-o", trace};
        for (const std::string& arg : Search(args)) argv.push_back(arg);
        return argv;
    };
    const std::vector<std::string> args{"--left", "left.txt", "--right", "right.txt", "--rule", "2", "--set", "a"};

    const TerminalRun onTerminal = Start(traced(args), Output::Terminal);
    EXPECT_EQ(onTerminal.exitCode, 0);
    // The report's lines, each written as it comes: the pass line and two
    // lines for each solution.
    EXPECT_EQ(std::count(onTerminal.terminal.begin(), onTerminal.terminal.end(), '\n'), 1 + 2 * 300);
    EXPECT_EQ(OutputWrites(trace), 1u + 2 * 300);

    const TerminalRun toFile = Start(traced(args), Output::File);
    EXPECT_EQ(toFile.exitCode, 0);
    EXPECT_EQ(std::count(toFile.out.begin(), toFile.out.end(), '\n'), 1 + 2 * 300);
    EXPECT_EQ(OutputWrites(trace), 1u);
    EXPECT_EQ(toFile.terminal, "");
}

}  // namespace
}  // namespace vowlix::search_test
