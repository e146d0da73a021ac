// Writing to the standard streams through the system's own calls, so that
// nothing between the program and the file changes a byte.
#include "app/search/output_stream.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "app/search/progress.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vowlix::search {
namespace {

#ifdef _WIN32

// Carries output bytes from a small buffer to the standard streams and remembers whether a write
// failed. Write hands text to Buffer, a line at a time on a terminal; Buffer collects it until
// Flush or a lack of room passes it to WriteOut, which calls the system. A failure is kept in
// failed_ and stops later output, so a caller learns of it from Flush. WriteError goes round the
// buffer, so its text can appear before output written earlier but not yet flushed.
bool WriteAll(DWORD which, const char* bytes, std::size_t size)
{
    const HANDLE handle = GetStdHandle(which);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return false;
    while (size > 0) {
        DWORD written = 0;
        // WriteFile takes a 32-bit count, so larger sizes go out in pieces: 3 GiB takes at least
        // three calls.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
        // A call that succeeds but writes nothing counts as a failure, since the loop would
        // otherwise not advance.
        if (!WriteFile(handle, bytes, chunk, &written, nullptr) || written == 0) return false;
        bytes += written;
        size -= written;
    }
    return true;
}

bool WriteStdout(const char* bytes, std::size_t size) { return WriteAll(STD_OUTPUT_HANDLE, bytes, size); }
bool WriteErr(const char* bytes, std::size_t size) { return WriteAll(STD_ERROR_HANDLE, bytes, size); }

#else

bool WriteAll(int fd, const char* bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0) {
            // A signal came before any byte was written, so the same bytes are tried again.
            if (errno == EINTR) continue;
            return false;
        }
        // write may take only part of what it is given; the loop goes on with the remainder.
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool WriteStdout(const char* bytes, std::size_t size) { return WriteAll(STDOUT_FILENO, bytes, size); }
bool WriteErr(const char* bytes, std::size_t size) { return WriteAll(STDERR_FILENO, bytes, size); }

#endif

}  // namespace

// Keeps progress only when output and errors show on the same terminal; otherwise progress_ is
// null and writes take no lock.
OutputStream::OutputStream(Progress* progress)
    : progress_(progress != nullptr && OutputSharesErrorsTerminal() ? progress : nullptr),
      lineByLine_(OutputIsTerminal()),
      buffer_(new char[kCapacity])
{
}

// The result is lost here, so a caller that must know whether everything was written calls Flush
// first.
OutputStream::~OutputStream() { Flush(); }

void OutputStream::Write(std::string_view bytes)
{
    // On a terminal "a\nb\nc" goes out as two writes, and "c" waits in the buffer for its line
    // break or a Flush.
    if (lineByLine_) {
        // Many lines at once still go out one by one, as they are shown.
        for (std::size_t lf = bytes.find('\n'); lf != std::string_view::npos; lf = bytes.find('\n')) {
            Buffer(bytes.substr(0, lf + 1));
            Flush();
            bytes.remove_prefix(lf + 1);
        }
    }
    Buffer(bytes);
}

void OutputStream::Buffer(std::string_view bytes)
{
    // used_ never exceeds kCapacity, so the subtraction cannot wrap. Flushing first keeps the
    // bytes in order, also when the new ones then bypass the buffer.
    if (bytes.size() > kCapacity - used_) {
        Flush();
        // Larger than the buffer: straight out.
        if (bytes.size() >= kCapacity) {
            WriteOut(bytes.data(), bytes.size());
            return;
        }
    }
    std::memcpy(buffer_.get() + used_, bytes.data(), bytes.size());
    used_ += bytes.size();
}

bool OutputStream::Flush()
{
    if (used_ > 0) WriteOut(buffer_.get(), used_);
    // Emptied even after a failed write: those bytes are dropped, not tried again.
    used_ = 0;
    return !failed_;
}

bool OutputStream::WriteOut(const char* bytes, std::size_t size)
{
    // After one failure nothing more is sent, so later text cannot follow a gap.
    if (failed_) return false;
    // Declared outside the if so that the lock, when taken, lasts until the write below is done.
    std::unique_lock<std::mutex> hold;
    if (progress_ != nullptr) hold = progress_->Hold();
    if (!WriteStdout(bytes, size)) failed_ = true;
    return !failed_;
}

void WriteError(std::string_view text) { WriteErr(text.data(), text.size()); }

#ifdef _WIN32

bool ErrorIsTerminal()
{
    DWORD mode = 0;
    // The call fails for a file or a pipe, so its success is the answer and the mode itself is not
    // used.
    return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

bool InputIsTerminal()
{
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}

bool OutputIsTerminal()
{
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
}

// A process has one console at most.
bool OutputSharesErrorsTerminal() { return OutputIsTerminal() && ErrorIsTerminal(); }

#else

bool ErrorIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }
bool InputIsTerminal() { return ::isatty(STDIN_FILENO) == 1; }
bool OutputIsTerminal() { return ::isatty(STDOUT_FILENO) == 1; }

// Two terminals can be open at once, so being terminals is not enough: the device numbers must
// match too.
bool OutputSharesErrorsTerminal()
{
    struct stat output {};
    struct stat error {};
    return OutputIsTerminal() && ErrorIsTerminal() && ::fstat(STDOUT_FILENO, &output) == 0 &&
        ::fstat(STDERR_FILENO, &error) == 0 && output.st_rdev == error.st_rdev;
}

#endif

StandardStreams::StandardStreams() = default;
StandardStreams::~StandardStreams() = default;

}  // namespace vowlix::search
