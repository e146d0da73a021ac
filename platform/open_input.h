// Opening a file to be read, as ReadWholeFile and the pieces of a column
// open one: its kind asked before it is opened (a FIFO opened and closed
// unread would kill a writer waiting on it), and saying plainly why one
// cannot be opened.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/file_handle.h"
#include "platform/whole_file.h"

namespace vowlix {

// An input open for reading: a file opened by name, closed with the object,
// or standard input, left open.
class OpenInput {
public:
    OpenInput() = default;
    OpenInput(OpenInput&& other) noexcept
        : file_(std::exchange(other.file_, NoFile())),
          owned_(other.owned_),
          regular_(other.regular_),
          size_(other.size_),
          error_(other.error_)
    {
    }
    OpenInput& operator=(OpenInput&& other) noexcept
    {
        if (this != &other) {
            Close();
            file_ = std::exchange(other.file_, NoFile());
            owned_ = other.owned_;
            regular_ = other.regular_;
            size_ = other.size_;
            error_ = other.error_;
        }
        return *this;
    }
    ~OpenInput() { Close(); }

    // Opens `name` (UTF-8 on Windows, bytes elsewhere) for reading.
    static OpenInput File(std::string_view name, FileKinds kinds);
    // Standard input, whatever it is connected to; a regular file is read
    // from where it stands, as a stream.
    static OpenInput StandardInput();

    NativeFile Native() const { return file_; }
    // A regular file (a disk file on Windows), read by offset; its size
    // when it was opened.
    bool Regular() const { return regular_; }
    std::uint64_t Size() const { return size_; }
    // None when it is open.
    ReadError Error() const { return error_; }

private:
    static OpenInput Failed(ReadError error);
    void Close()
    {
        if (owned_ && file_ != NoFile()) CloseNativeFile(file_);
        file_ = NoFile();
    }

    NativeFile file_ = NoFile();
    bool owned_ = false;
    bool regular_ = false;
    std::uint64_t size_ = 0;
    ReadError error_ = ReadError::None;
};

// The system's error code as a ReadError.
#ifdef _WIN32
ReadError ErrorOfSystem(unsigned long code);
#else
ReadError ErrorOfSystem(int code);
#endif

}  // namespace vowlix
