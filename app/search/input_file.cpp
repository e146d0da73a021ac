// ReadInputFile and ReadStandardInput: POSIX opens without blocking and
// checks the type of what it opened; Windows checks the type through the
// wide API before it reads. Either way the file's size is asked first and
// the bytes arrive in as few reads as the system allows.
#include "app/search/input_file.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>
#include <optional>

#include "platform/file_handle.h"

#ifdef _WIN32
#include <windows.h>

#include "platform/wide_path.h"
#else
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vowlix::search {

InputText::InputText(std::unique_ptr<char[]> bytes, std::size_t size)
    : bytes_(std::move(bytes)), data_(bytes_.get()), size_(size)
{
}

InputText InputText::Mapped(const char* pages, std::size_t size)
{
    InputText text;
    text.data_ = pages;
    text.size_ = size;
    text.mapped_ = true;
    return text;
}

InputText::~InputText()
{
#ifndef _WIN32
    if (mapped_) ::munmap(const_cast<char*>(data_), size_);
#endif
}

InputText::InputText(InputText&& other) noexcept
    : bytes_(std::move(other.bytes_)), data_(other.data_), size_(other.size_), mapped_(other.mapped_)
{
    other.data_ = nullptr;
    other.size_ = 0;
    other.mapped_ = false;
}

InputText& InputText::operator=(InputText&& other) noexcept
{
    if (this != &other) {
        InputText old(std::move(*this));
        bytes_ = std::move(other.bytes_);
        data_ = other.data_;
        size_ = other.size_;
        mapped_ = other.mapped_;
        other.data_ = nullptr;
        other.size_ = 0;
        other.mapped_ = false;
    }
    return *this;
}

namespace {

// Bytes in one read call: large, yet within what every system accepts.
constexpr std::size_t kReadChunk = std::size_t{1} << 30;
// First buffer for an input of unknown size (a pipe).
constexpr std::size_t kFirstPipeBuffer = std::size_t{1} << 20;

// Whether `size` bytes, and the lines made of them, can be held in this
// machine's memory: at most half of it, and half the address space. A
// larger input would be paged in vain, or on a system that promises memory
// freely, read for hours.
bool FitsInMemory(std::uint64_t size)
{
    if (size > std::numeric_limits<std::size_t>::max() / 2) return false;
#ifdef _WIN32
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    if (!GlobalMemoryStatusEx(&status)) return true;
    return size <= status.ullTotalPhys / 2;
#else
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return true;
    return size <= static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize) / 2;
#endif
}

// A buffer that can grow, or says the input is too large for memory.
class Buffer {
public:
    bool Reserve(std::uint64_t size)
    {
        if (size <= capacity_) return true;
        if (!FitsInMemory(size)) return false;
        std::unique_ptr<char[]> larger(new (std::nothrow) char[static_cast<std::size_t>(size)]);
        if (!larger) return false;
        if (size_ > 0) std::copy(bytes_.get(), bytes_.get() + size_, larger.get());
        bytes_ = std::move(larger);
        capacity_ = static_cast<std::size_t>(size);
        return true;
    }
    // Room for more when the buffer is full: twice the size.
    bool Grow() { return Reserve(capacity_ == 0 ? kFirstPipeBuffer : std::uint64_t{capacity_} * 2); }
    char* End() { return bytes_.get() + size_; }
    std::size_t Room() const { return capacity_ - size_; }
    void Added(std::size_t count) { size_ += count; }
    InputText Take() { return InputText(std::move(bytes_), size_); }

private:
    std::unique_ptr<char[]> bytes_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

ReadResult Failure(ReadError error) { return {InputText(), error}; }

#ifdef _WIN32

ReadError ErrorOfSystem(DWORD code)
{
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
    case ERROR_INVALID_DRIVE:
        return ReadError::Missing;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        return ReadError::Denied;
    default:
        return ReadError::Unreadable;
    }
}

// Reads to the end, growing the buffer when the input turns out longer than
// it was reserved for.
ReadResult ReadAll(HANDLE handle, Buffer& buffer)
{
    for (;;) {
        if (buffer.Room() == 0 && !buffer.Grow()) return Failure(ReadError::TooLarge);
        DWORD got = 0;
        const DWORD want = static_cast<DWORD>(std::min(buffer.Room(), kReadChunk));
        if (!ReadFile(handle, buffer.End(), want, &got, nullptr)) {
            // A pipe whose writer has gone: its end.
            if (GetLastError() == ERROR_BROKEN_PIPE) break;
            return Failure(ReadError::Unreadable);
        }
        if (got == 0) break;
        buffer.Added(got);
    }
    return {buffer.Take(), ReadError::None};
}

ReadResult ReadHandle(HANDLE handle)
{
    Buffer buffer;
    LARGE_INTEGER size{};
    if (GetFileType(handle) == FILE_TYPE_DISK && GetFileSizeEx(handle, &size)) {
        // One byte more, so the end is seen without growing.
        if (!buffer.Reserve(static_cast<std::uint64_t>(size.QuadPart) + 1)) return Failure(ReadError::TooLarge);
    }
    return ReadAll(handle, buffer);
}

#else

ReadError ErrorOfSystem(int code)
{
    switch (code) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return ReadError::Missing;
    case EACCES:
    case EPERM:
        return ReadError::Denied;
    case EISDIR:
        return ReadError::Folder;
    default:
        return ReadError::Unreadable;
    }
}

// A mapped file that shrinks while it is read would end the program with
// SIGBUS in the middle of the search: say so instead of dying unexplained.
void FileShrank(int)
{
    static const char message[] = "vowlix-search: an input file was cut short while it was read\n";
    [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, message, sizeof message - 1);
    ::_exit(2);
}

// The file's pages mapped read-only and faulted in at once: no copy, no
// fresh memory to clear.
std::optional<InputText> Map(int fd, std::uint64_t size)
{
    if (size == 0) return std::nullopt;
    void* pages = ::mmap(nullptr, static_cast<std::size_t>(size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (pages == MAP_FAILED) return std::nullopt;
    static const bool handled = [] {
        struct sigaction action {};
        action.sa_handler = FileShrank;
        return ::sigaction(SIGBUS, &action, nullptr) == 0;
    }();
    (void)handled;
    return InputText::Mapped(static_cast<const char*>(pages), static_cast<std::size_t>(size));
}

ReadResult ReadAll(int fd, Buffer& buffer)
{
    for (;;) {
        if (buffer.Room() == 0 && !buffer.Grow()) return Failure(ReadError::TooLarge);
        const ssize_t got = ::read(fd, buffer.End(), std::min(buffer.Room(), kReadChunk));
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            return Failure(ErrorOfSystem(errno));
        }
        buffer.Added(static_cast<std::size_t>(got));
    }
    return {buffer.Take(), ReadError::None};
}

#endif

}  // namespace

ReadResult ReadInputFile(std::string_view name)
{
#ifdef _WIN32
    // Through the wide API, so that names outside the ANSI code page work.
    const auto path = WidePath(name);
    if (!path) return Failure(ReadError::Missing);
    const DWORD attributes = GetFileAttributesW(path->c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return Failure(ErrorOfSystem(GetLastError()));
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return Failure(ReadError::Folder);
    const FileHandle file(CreateFileW(path->c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE) return Failure(ErrorOfSystem(GetLastError()));
    // Devices (NUL, CON, COM1) and pipes: refused before any read.
    if (GetFileType(file.get()) != FILE_TYPE_DISK) return Failure(ReadError::NotRegular);
    return ReadHandle(file.get());
#else
    // A NUL would end the name the system sees early.
    if (name.empty() || name.find('\0') != std::string_view::npos) return Failure(ReadError::Missing);
    const std::string path(name);
    // O_NONBLOCK: opening a FIFO with no writer returns at once instead of
    // waiting; the type check then refuses it.
    const FileHandle fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) return Failure(ErrorOfSystem(errno));
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return Failure(ErrorOfSystem(errno));
    if (S_ISDIR(info.st_mode)) return Failure(ReadError::Folder);
    if (!S_ISREG(info.st_mode)) return Failure(ReadError::NotRegular);
    if (!FitsInMemory(static_cast<std::uint64_t>(info.st_size))) return Failure(ReadError::TooLarge);
    if (auto mapped = Map(fd.get(), static_cast<std::uint64_t>(info.st_size))) return {std::move(*mapped), ReadError::None};
    // Files that cannot be mapped (some special file systems) are read.
    Buffer buffer;
    // One byte more, so the end is seen without growing.
    if (!buffer.Reserve(static_cast<std::uint64_t>(info.st_size) + 1)) return Failure(ReadError::TooLarge);
    return ReadAll(fd.get(), buffer);
#endif
}

ReadResult ReadStandardInput()
{
#ifdef _WIN32
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    if (input == nullptr || input == INVALID_HANDLE_VALUE) return {InputText(), ReadError::None};
    return ReadHandle(input);
#else
    Buffer buffer;
    struct stat info {};
    if (::fstat(STDIN_FILENO, &info) == 0 && S_ISREG(info.st_mode)) {
        if (!buffer.Reserve(static_cast<std::uint64_t>(info.st_size) + 1)) return Failure(ReadError::TooLarge);
    }
    return ReadAll(STDIN_FILENO, buffer);
#endif
}

std::string_view ReadErrorText(ReadError error)
{
    switch (error) {
    case ReadError::None: break;
    case ReadError::Missing: return "no such file";
    case ReadError::Denied: return "permission denied";
    case ReadError::Folder: return "is a folder, not a file";
    case ReadError::NotRegular: return "not a regular file";
    case ReadError::TooLarge: return "too large to read into memory";
    case ReadError::Unreadable: return "cannot be read";
    }
    return "";
}

}  // namespace vowlix::search
