// RunProgram: fork and exec on POSIX, CreateProcessW with inherited file
// handles on Windows. Output goes to files, so no pipe can fill up.
#include "tests/search_cli/program_run.h"

#include <fstream>
#include <iterator>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#endif

namespace vowlix::search_test {
namespace {

// Starts a program with files or the null device as its standard streams, waits for it within a
// time limit, and gathers its exit code and output. RunProgram and SystemPath exist once per
// system, chosen at compile time. Both versions of a run take the same path: name the output
// files, build the command line, open the streams, start and wait, and read the files back only
// once the process has ended.
std::string ReadWhole(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

constexpr int kTimeoutSeconds = 120;

#ifdef _WIN32

std::wstring Wide(const std::string& utf8)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

// One argument quoted as CommandLineToArgvW reads it back.
std::wstring Quoted(const std::wstring& arg)
{
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes escape only in front of a quote, so there they double and one more escapes
        // the quote itself: the single one in a\"b becomes three. Before other characters they are
        // copied as they are.
        if (c == L'"') backslashes = backslashes * 2 + 1;
        quoted.append(backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    quoted += L'"';
    return quoted;
}

HANDLE Inheritable(const std::filesystem::path& path, bool write)
{
    SECURITY_ATTRIBUTES attributes{sizeof(attributes), nullptr, TRUE};
    return CreateFileW(path.c_str(), write ? GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       &attributes, write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

#endif

}  // namespace

#ifdef _WIN32

std::filesystem::path SystemPath(const std::string& buildPath)
{
    std::string path = buildPath;
    if (!path.empty() && path.front() == '/') path = "Z:" + path;
    for (char& c : path) {
        if (c == '/') c = '\\';
    }
    return std::filesystem::path(Wide(path));
}

RunResult RunProgram(const RunSpec& run)
{
    const auto outPath = run.output ? *run.output : run.folder / L"run-stdout.bin";
    const auto errPath = run.folder / L"run-stderr.bin";
    std::wstring command = Quoted(run.program.wstring());
    for (const std::string& arg : run.args) command += L" " + Quoted(Wide(arg));

    const HANDLE in = Inheritable(run.input ? *run.input : std::filesystem::path(L"NUL"), false);
    const HANDLE out = Inheritable(outPath, true);
    const HANDLE err = Inheritable(errPath, true);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process{};
    RunResult result;
    const std::wstring folder = run.folder.wstring();
    // CreateProcessW may write into the command line, hence the mutable buffer. With no
    // application name given, the quoted program at its start says what to run. TRUE lets the
    // child inherit the three handles.
    if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, folder.c_str(), &startup,
                       &process)) {
        if (WaitForSingleObject(process.hProcess, kTimeoutSeconds * 1000) == WAIT_OBJECT_0) {
            DWORD code = 0;
            GetExitCodeProcess(process.hProcess, &code);
            result.exitCode = static_cast<int>(code);
        } else {
            TerminateProcess(process.hProcess, 1);
            // Termination is asynchronous, so wait until the process is gone before its files are
            // read. Its code 1 is not taken over: exitCode stays -1.
            WaitForSingleObject(process.hProcess, INFINITE);
        }
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    CloseHandle(in);
    CloseHandle(out);
    CloseHandle(err);
    if (!run.output) result.out = ReadWhole(outPath);
    result.err = ReadWhole(errPath);
    return result;
}

#else

std::filesystem::path SystemPath(const std::string& buildPath) { return buildPath; }

RunResult RunProgram(const RunSpec& run)
{
    const auto outPath = run.output ? *run.output : run.folder / "run-stdout.bin";
    const auto errPath = run.folder / "run-stderr.bin";
    std::vector<std::string> argv{run.program.string()};
    argv.insert(argv.end(), run.args.begin(), run.args.end());
    std::vector<char*> pointers;
    // The pointers lead into argv's strings, so argv must not change from here until execv.
    // Building them before fork leaves the child with system calls alone.
    for (std::string& arg : argv) pointers.push_back(arg.data());
    pointers.push_back(nullptr);
    const std::string input = run.input ? run.input->string() : "/dev/null";

    const pid_t child = fork();
    if (child == 0) {
        const int in = open(input.c_str(), O_RDONLY);
        // The file that is read back is emptied first, so an earlier run in the same folder cannot
        // add bytes to this result. A named output is opened without truncation.
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | (run.output ? 0 : O_TRUNC), 0644);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The streams are opened before the folder changes, so their relative paths start from the
        // caller's folder, while a relative program path starts from run.folder.
        if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0 ||
            chdir(run.folder.c_str()) != 0) {
            // _exit skips the exit handlers and stream buffers copied from the parent. The caller
            // sees a failed start as exit code 127.
            _exit(127);
        }
        execv(pointers[0], pointers.data());
        _exit(127);
    }
    RunResult result;
    if (child < 0) return result;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kTimeoutSeconds);
    for (;;) {
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) break;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            // Replaces the killed child's status, which waitpid has just stored, to mark the
            // timeout. exitCode then stays -1, as it also does for a child that a signal ended.
            status = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (status != -1 && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    if (!run.output) result.out = ReadWhole(outPath);
    result.err = ReadWhole(errPath);
    return result;
}

#endif

}  // namespace vowlix::search_test
