// ReadRegularFile: POSIX opens without blocking and checks the type of what
// it opened; Windows, whose pipes and devices do not sit in folders, checks
// the type and opens through the wide API. Both read in pieces and stop once
// the file proves longer than allowed.
#include "platform/regular_file.h"

#include <cstdint>
#include <system_error>

#include "platform/file_handle.h"

#ifdef _WIN32
#include <windows.h>

#include "platform/wide_path.h"
#else
#include "platform/native_path.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vowlix {
namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;

// Whether `got` more bytes still fit after `held`.
bool Fits(std::size_t held, std::size_t got, std::size_t maxBytes) { return got <= maxBytes - held; }

#ifdef _WIN32

std::optional<std::string> ReadOpened(const std::wstring& path, std::size_t maxBytes)
{
    // A folder or a device is refused before it is opened; what was opened
    // must be a file on a disk, not a pipe or a console.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)))
        return std::nullopt;
    const FileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE || GetFileType(file.get()) != FILE_TYPE_DISK) return std::nullopt;
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size) || static_cast<std::uintmax_t>(size.QuadPart) > maxBytes)
        return std::nullopt;

    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size.QuadPart));
    char chunk[kChunkBytes];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file.get(), chunk, sizeof chunk, &got, nullptr)) return std::nullopt;
        if (got == 0) return bytes;
        if (!Fits(bytes.size(), got, maxBytes)) return std::nullopt;
        bytes.append(chunk, got);
    }
}

#else

std::optional<std::string> ReadOpened(const std::filesystem::path& path, std::size_t maxBytes)
{
    // O_NONBLOCK: opening a FIFO with no writer returns at once instead of
    // waiting; the type check below then refuses it.
    const FileHandle fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return std::nullopt;

    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[kChunkBytes];
    for (;;) {
        const ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
        if (got == 0) return bytes;
        if (got < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (!Fits(bytes.size(), static_cast<std::size_t>(got), maxBytes)) return std::nullopt;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
}

#endif

}  // namespace

std::optional<std::string> ReadRegularFile(std::string_view name, std::size_t maxBytes)
{
    if (name.empty()) return std::nullopt;
#ifdef _WIN32
    const auto path = WidePath(name);
#else
    const auto path = NativePath(name);
#endif
    if (!path) return std::nullopt;
    return ReadOpened(*path, maxBytes);
}

}  // namespace vowlix
