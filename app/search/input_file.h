// Reading an input file whole, in one go, and saying plainly why one cannot
// be read.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace vowlix::search {

enum class ReadError {
    None,
    Missing,     // no such file
    Denied,      // no permission to read it
    Folder,      // a folder, not a file
    NotRegular,  // a FIFO, a device, a socket: never read, so never waited on
    TooLarge,    // more than this process can hold in memory
    Unreadable,  // the system failed to read it
};

// The bytes of one input, held until the search is done; the search's lines
// are views into them. They are a buffer of their own, or on POSIX systems
// the file's pages mapped read-only.
class InputText {
public:
    InputText() = default;
    InputText(std::unique_ptr<char[]> bytes, std::size_t size);
    static InputText Mapped(const char* pages, std::size_t size);
    ~InputText();
    InputText(InputText&& other) noexcept;
    InputText& operator=(InputText&& other) noexcept;

    std::string_view Text() const { return {data_, size_}; }

private:
    std::unique_ptr<char[]> bytes_;
    const char* data_ = nullptr;
    std::size_t size_ = 0;
    bool mapped_ = false;
};

struct ReadResult {
    InputText input;
    ReadError error = ReadError::None;
};

// Reads the regular file `name` (UTF-8) whole. Anything that is not a
// regular file is refused before a byte is read from it.
ReadResult ReadInputFile(std::string_view name);

// Reads standard input to its end, whatever it is connected to.
ReadResult ReadStandardInput();

// The words a message gives for `error`: "no such file", ...
std::string_view ReadErrorText(ReadError error);

}  // namespace vowlix::search
