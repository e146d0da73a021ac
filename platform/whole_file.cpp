// ReadWholeFile and ReadWholeStandardInput: the kind of file is asked before
// it is opened (a FIFO opened and closed unread would kill a writer waiting
// on it), a regular file's size before it is read; streams grow a buffer
// that the system can enlarge in place.
#include "platform/whole_file.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "platform/open_input.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vowlix {

FileText FileText::Owned(char* bytes, std::size_t size)
{
    FileText text;
    text.data_ = bytes;
    text.size_ = size;
    return text;
}

FileText FileText::Mapped(char* pages, std::size_t size)
{
    FileText text = Owned(pages, size);
    text.mapped_ = true;
    return text;
}

FileText::~FileText() { Release(); }

FileText::FileText(FileText&& other) noexcept : data_(other.data_), size_(other.size_), mapped_(other.mapped_)
{
    other.data_ = nullptr;
    other.size_ = 0;
    other.mapped_ = false;
}

FileText& FileText::operator=(FileText&& other) noexcept
{
    if (this != &other) {
        Release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        mapped_ = std::exchange(other.mapped_, false);
    }
    return *this;
}

void FileText::Release()
{
#ifndef _WIN32
    if (mapped_) {
        ::munmap(data_, size_);
        return;
    }
#endif
    std::free(data_);
}

namespace {

// Bytes in one read call: large, yet within what every system accepts.
constexpr std::size_t kReadChunk = std::size_t{1} << 30;
// The first buffer for a stream, whose size nobody tells.
constexpr std::size_t kFirstStreamBuffer = std::size_t{64} << 10;

}  // namespace

std::uint64_t WholeReadLimit(std::uint64_t maxBytes)
{
    std::uint64_t limit = std::min<std::uint64_t>(maxBytes, std::numeric_limits<std::size_t>::max() / 2);
#ifdef _WIN32
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    if (GlobalMemoryStatusEx(&status)) limit = std::min<std::uint64_t>(limit, status.ullTotalPhys / 2);
#else
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0) {
        limit = std::min(limit, static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize) / 2);
    }
#endif
    return limit;
}

namespace {

FileRead Failure(ReadError error) { return {FileText(), error}; }

// The bytes read so far, in a buffer that never holds more than one byte
// past the limit. std::realloc moves a large buffer by remapping its pages,
// and pages not yet written to take no memory: what a stream costs is
// about what it holds.
class Buffer {
public:
    explicit Buffer(std::uint64_t limit) : limit_(limit) {}
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() { std::free(bytes_); }

    // Room for at least one more byte, `expected` bytes in all if the
    // limit allows. False when the input is longer than the limit or memory.
    bool MakeRoom(std::uint64_t expected = 0)
    {
        if (size_ < capacity_) return true;
        if (size_ > limit_) return false;
        std::uint64_t wanted = std::max<std::uint64_t>(
            {expected, capacity_ == 0 ? kFirstStreamBuffer : std::uint64_t{capacity_} * 2, size_ + 1});
        wanted = std::min(wanted, limit_ + 1);
        char* larger = static_cast<char*>(std::realloc(bytes_, static_cast<std::size_t>(wanted)));
        if (larger == nullptr) return false;
        bytes_ = larger;
        capacity_ = static_cast<std::size_t>(wanted);
        return true;
    }
    char* End() { return bytes_ + size_; }
    std::size_t Room() const { return std::min(capacity_ - size_, kReadChunk); }
    void Added(std::size_t count) { size_ += count; }

    // The text read to its end, the buffer cut to its size.
    FileRead Finish()
    {
        if (size_ > limit_) return Failure(ReadError::TooLarge);
        if (size_ == 0) return {};
        if (size_ < capacity_) {
            if (char* fitted = static_cast<char*>(std::realloc(bytes_, size_))) bytes_ = fitted;
        }
        return {FileText::Owned(std::exchange(bytes_, nullptr), size_), ReadError::None};
    }

private:
    const std::uint64_t limit_;
    char* bytes_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

#ifdef _WIN32

// Reads to the end: the size of a disk file is asked first, so that its
// bytes come in one read; a pipe whose writer has gone has ended.
FileRead ReadHandle(HANDLE handle, std::uint64_t maxBytes)
{
    const std::uint64_t limit = WholeReadLimit(maxBytes);
    Buffer buffer(limit);
    LARGE_INTEGER size{};
    if (GetFileType(handle) == FILE_TYPE_DISK && GetFileSizeEx(handle, &size)) {
        const auto bytes = static_cast<std::uint64_t>(size.QuadPart);
        // One byte more, so the end is seen without growing.
        if (bytes > limit || !buffer.MakeRoom(bytes + 1)) return Failure(ReadError::TooLarge);
    }
    for (;;) {
        if (!buffer.MakeRoom()) return Failure(ReadError::TooLarge);
        DWORD got = 0;
        if (!ReadFile(handle, buffer.End(), static_cast<DWORD>(buffer.Room()), &got, nullptr)) {
            if (GetLastError() == ERROR_BROKEN_PIPE) break;
            return Failure(ErrorOfSystem(GetLastError()));
        }
        if (got == 0) break;
        buffer.Added(got);
    }
    return buffer.Finish();
}

#else

// A mapped file that shrinks while it is held would end the process with
// SIGBUS where its bytes are next read: say so instead of dying unexplained.
char gCutShortMessage[256];
std::size_t gCutShortSize = 0;

void FileCutShort(int)
{
    [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, gCutShortMessage, gCutShortSize);
    ::_exit(2);
}

void HandleCutShortFiles()
{
    static const bool handled = [] {
        const std::string message =
            std::string(program_invocation_short_name) + ": an input file was cut short while it was read\n";
        gCutShortSize = std::min(message.size(), sizeof gCutShortMessage);
        std::memcpy(gCutShortMessage, message.data(), gCutShortSize);
        struct sigaction action {};
        action.sa_handler = FileCutShort;
        return ::sigaction(SIGBUS, &action, nullptr) == 0;
    }();
    (void)handled;
}

// The file's pages mapped read-only and faulted in at once.
std::optional<FileText> Map(int fd, std::size_t size)
{
    HandleCutShortFiles();
    void* pages = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (pages == MAP_FAILED) return std::nullopt;
    return FileText::Mapped(static_cast<char*>(pages), size);
}

FileRead ReadDescriptor(int fd, Buffer& buffer)
{
    for (;;) {
        if (!buffer.MakeRoom()) return Failure(ReadError::TooLarge);
        const ssize_t got = ::read(fd, buffer.End(), buffer.Room());
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            return Failure(ErrorOfSystem(errno));
        }
        buffer.Added(static_cast<std::size_t>(got));
    }
    return buffer.Finish();
}

// Reads what `input` has opened.
FileRead ReadOpened(const OpenInput& input, std::uint64_t maxBytes)
{
    const int fd = input.Native();
    const std::uint64_t limit = WholeReadLimit(maxBytes);
    Buffer buffer(limit);
    if (input.Regular()) {
        const std::uint64_t size = input.Size();
        if (size > limit) return Failure(ReadError::TooLarge);
        if (size >= kMappedFrom) {
            if (auto mapped = Map(fd, static_cast<std::size_t>(size))) return {std::move(*mapped), ReadError::None};
        }
        // One byte more, so the end is seen without growing; files that
        // cannot be mapped (some special file systems) come here too.
        if (!buffer.MakeRoom(size + 1)) return Failure(ReadError::TooLarge);
    }
    return ReadDescriptor(fd, buffer);
}

#endif

}  // namespace

FileRead ReadWholeFile(std::string_view name, FileKinds kinds, std::uint64_t maxBytes)
{
    const OpenInput input = OpenInput::File(name, kinds);
    if (input.Error() != ReadError::None) return Failure(input.Error());
#ifdef _WIN32
    return ReadHandle(input.Native(), maxBytes);
#else
    return ReadOpened(input, maxBytes);
#endif
}

FileRead ReadWholeStandardInput(std::uint64_t maxBytes)
{
#ifdef _WIN32
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    if (input == nullptr || input == INVALID_HANDLE_VALUE) return {};
    return ReadHandle(input, maxBytes);
#else
    const std::uint64_t limit = WholeReadLimit(maxBytes);
    Buffer buffer(limit);
    struct stat info {};
    if (::fstat(STDIN_FILENO, &info) != 0) return Failure(ErrorOfSystem(errno));
    // Standard input is read from where it stands, not from the start of
    // its file: a regular file is read from there, never mapped.
    const off_t at = ::lseek(STDIN_FILENO, 0, SEEK_CUR);
    if (S_ISREG(info.st_mode) && at >= 0 && at <= info.st_size) {
        const auto rest = static_cast<std::uint64_t>(info.st_size - at);
        if (rest > limit || !buffer.MakeRoom(rest + 1)) return Failure(ReadError::TooLarge);
    }
    return ReadDescriptor(STDIN_FILENO, buffer);
#endif
}

std::string_view ReadErrorText(ReadError error)
{
    switch (error) {
        case ReadError::None:
            break;
        case ReadError::Missing:
            return "no such file";
        case ReadError::Denied:
            return "permission denied";
        case ReadError::Folder:
            return "is a folder, not a file";
        case ReadError::NotRegular:
            return "not a regular file";
        case ReadError::TooLarge:
            return "too large to read into memory";
        case ReadError::Unreadable:
            return "cannot be read";
    }
    return "";
}

}  // namespace vowlix
