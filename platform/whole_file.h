// Reading a file whole, in one go: a settings file, or a word list of
// millions of lines, or a pipe read to its end; and saying plainly why one
// cannot be read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

namespace vowlix {

enum class ReadError {
    None,
    Missing,     // no such file
    Denied,      // no permission to read it
    Folder,      // a folder, not a file
    NotRegular,  // a FIFO, a device, a socket, refused without being opened
    TooLarge,    // longer than the limit, or than this process can hold
    Unreadable,  // the system failed to read it
};

// What a read takes besides regular files.
enum class FileKinds {
    // Anything else is refused before it is opened, so the read never
    // waits on a FIFO nor wakes a writer waiting on one.
    RegularOnly,
    // A FIFO, a pipe, a device is opened once and read to its end, as cat
    // reads it; a FIFO with no writer yet waits for one.
    Streams,
};

// No limit but the machine's: an input is never larger than half its
// memory, nor than half the address space, whatever the caller allows. A
// larger one would be paged in vain, or on a system that promises memory
// freely, read for hours.
inline constexpr std::uint64_t kNoSizeLimit = std::numeric_limits<std::uint64_t>::max();

// Regular files from this size on are mapped read-only rather than copied
// (on POSIX systems): no copy, no fresh memory to clear. A mapped file cut
// short while it is held ends the process with exit code 2 and a line on
// standard error, so whatever must outlive changes to its file (settings)
// is read with a smaller limit.
inline constexpr std::uint64_t kMappedFrom = std::uint64_t{4} << 20;

// The most bytes a whole read holds of one input: half the machine's
// memory and half the address space, and no more than `maxBytes`.
std::uint64_t WholeReadLimit(std::uint64_t maxBytes);

// The bytes of one file, held as long as the object lives: a buffer of
// their own, or the file's pages mapped.
class FileText {
public:
    FileText() = default;
    ~FileText();
    FileText(FileText&& other) noexcept;
    FileText& operator=(FileText&& other) noexcept;

    std::string_view Text() const { return {data_, size_}; }

    // A buffer from std::malloc, or pages from mmap, of `size` bytes.
    static FileText Owned(char* bytes, std::size_t size);
    static FileText Mapped(char* pages, std::size_t size);

private:
    void Release();

    char* data_ = nullptr;
    std::size_t size_ = 0;
    bool mapped_ = false;
};

struct FileRead {
    FileText text;
    ReadError error = ReadError::None;
};

// Reads the file `name` (UTF-8 on Windows, bytes elsewhere) whole. More
// than `maxBytes` bytes give TooLarge: from a regular file's size before a
// byte is read, from a stream once one byte more has come in, so memory
// never grows past the limit. A stream takes what it holds and no more.
FileRead ReadWholeFile(std::string_view name, FileKinds kinds, std::uint64_t maxBytes);

// Reads standard input to its end, whatever it is connected to; the limit
// as above.
FileRead ReadWholeStandardInput(std::uint64_t maxBytes);

// The words a message gives for `error`: "no such file", ...
std::string_view ReadErrorText(ReadError error);

}  // namespace vowlix
