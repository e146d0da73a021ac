// ReadRegularFile: POSIX opens without blocking and checks the type of what
// it opened; Windows, whose pipes and devices do not sit in folders, checks
// the type and opens through the wide API.
#include "platform/regular_file.h"

#include <new>
#include <stdexcept>
#include <system_error>

#include "platform/native_path.h"

#ifdef _WIN32
#include <fstream>
#include <iterator>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vowlix {
namespace {

#ifdef _WIN32

std::optional<std::string> ReadOpened(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error) || error) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return bytes;
}

#else

// Closes the descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

std::optional<std::string> ReadOpened(const std::filesystem::path& path)
{
    // O_NONBLOCK: opening a FIFO with no writer returns at once instead of
    // waiting; the type check below then refuses it.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;

    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
        if (got == 0) return bytes;
        if (got < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
}

#endif

}  // namespace

std::optional<std::string> ReadRegularFile(std::string_view name)
{
    if (name.empty()) return std::nullopt;
    const auto path = NativePath(name);
    if (!path) return std::nullopt;
    try {
        return ReadOpened(*path);
    } catch (const std::bad_alloc&) {
        // Larger than the memory the process can have: unreadable here.
        return std::nullopt;
    } catch (const std::length_error&) {
        return std::nullopt;
    }
}

}  // namespace vowlix
