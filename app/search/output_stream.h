// Standard output and standard error as the program writes them: output in
// large buffered writes, messages in one write each.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#ifdef _WIN32
#include "platform/win32/console_code_page.h"
#endif

namespace vowlix::search {

class Progress;

// Standard output, written in large blocks, or line by line when it is a
// terminal (as grep writes), so that a person sees each line as it is
// found. Bytes go out as they are (on Windows in binary mode: a line ends in
// LF alone).
class OutputStream {
public:
    // `progress`, when given, is wiped before each write when standard
    // output is the terminal it is drawn on, and left alone otherwise.
    explicit OutputStream(Progress* progress = nullptr);
    ~OutputStream();
    OutputStream(const OutputStream&) = delete;
    OutputStream& operator=(const OutputStream&) = delete;

    void Write(std::string_view bytes);
    // One byte, the fast way: most of the report goes out through here.
    void Put(char byte)
    {
        if (used_ == kCapacity) Flush();
        buffer_[used_++] = byte;
        if (byte == '\n' && lineByLine_) Flush();
    }
    // Writes out what is buffered. False, now and from then on, once a
    // write has failed (a full disk, a closed pipe).
    bool Flush();

private:
    void Buffer(std::string_view bytes);
    bool WriteOut(const char* bytes, std::size_t size);

    static constexpr std::size_t kCapacity = std::size_t{1} << 20;
    Progress* progress_;
    const bool lineByLine_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    bool failed_ = false;
};

// Writes `text` to standard error at once.
void WriteError(std::string_view text);

// Whether standard error, standard input or standard output is a terminal
// (on Windows: a console).
bool ErrorIsTerminal();
bool InputIsTerminal();
bool OutputIsTerminal();
// Whether standard output and standard error are one and the same terminal.
bool OutputSharesErrorsTerminal();

// Prepares the standard streams: binary output on Windows, UTF-8 for a
// console there. Undone when the object goes, or by Ctrl+C.
class StandardStreams {
public:
    StandardStreams();
    ~StandardStreams();
    StandardStreams(const StandardStreams&) = delete;
    StandardStreams& operator=(const StandardStreams&) = delete;

private:
#ifdef _WIN32
    Utf8Console console_;
#endif
};

}  // namespace vowlix::search
