// OpenInput: a regular file is opened without blocking (a FIFO may take its
// name between the look and the open), a stream as cat opens it.
#include "platform/open_input.h"

#include <string>

#ifdef _WIN32
#include "platform/wide_path.h"
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace vowlix {

OpenInput OpenInput::Failed(ReadError error)
{
    OpenInput input;
    input.error_ = error;
    return input;
}

#ifdef _WIN32

ReadError ErrorOfSystem(unsigned long code)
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

OpenInput OpenInput::File(std::string_view name, FileKinds kinds)
{
    // Through the wide API, so that names outside the ANSI code page work.
    const auto path = WidePath(name);
    if (!path || path->empty()) return Failed(ReadError::Missing);
    // Devices such as NUL or CON may have no attributes to ask for.
    const DWORD attributes = GetFileAttributesW(path->c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) return Failed(ReadError::Folder);
        if ((attributes & FILE_ATTRIBUTE_DEVICE) && kinds == FileKinds::RegularOnly) {
            return Failed(ReadError::NotRegular);
        }
    } else if (kinds == FileKinds::RegularOnly) {
        return Failed(ErrorOfSystem(GetLastError()));
    }
    OpenInput input;
    input.file_ = CreateFileW(path->c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (input.file_ == INVALID_HANDLE_VALUE) return Failed(ErrorOfSystem(GetLastError()));
    input.owned_ = true;
    // Pipes and consoles have no folder entry to tell them apart first.
    LARGE_INTEGER size{};
    input.regular_ = GetFileType(input.file_) == FILE_TYPE_DISK && GetFileSizeEx(input.file_, &size);
    if (!input.regular_ && kinds == FileKinds::RegularOnly) return Failed(ReadError::NotRegular);
    if (input.regular_) input.size_ = static_cast<std::uint64_t>(size.QuadPart);
    return input;
}

OpenInput OpenInput::StandardInput()
{
    OpenInput input;
    const HANDLE handle = GetStdHandle(STD_INPUT_HANDLE);
    // No standard input at all reads as an empty one.
    if (handle != nullptr) input.file_ = handle;
    return input;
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

OpenInput OpenInput::File(std::string_view name, FileKinds kinds)
{
    // A NUL would end the name the system sees early.
    if (name.empty() || name.find('\0') != std::string_view::npos) return Failed(ReadError::Missing);
    const std::string path(name);
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return Failed(ErrorOfSystem(errno));
    if (S_ISDIR(info.st_mode)) return Failed(ReadError::Folder);
    const bool regular = S_ISREG(info.st_mode);
    if (!regular && kinds == FileKinds::RegularOnly) return Failed(ReadError::NotRegular);
    OpenInput input;
    input.file_ = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC | (regular ? O_NONBLOCK : 0));
    if (input.file_ < 0) return Failed(ErrorOfSystem(errno));
    input.owned_ = true;
    if (::fstat(input.file_, &info) != 0) return Failed(ErrorOfSystem(errno));
    if (S_ISDIR(info.st_mode)) return Failed(ReadError::Folder);
    if (!S_ISREG(info.st_mode) && regular) {
        if (kinds == FileKinds::RegularOnly) return Failed(ReadError::NotRegular);
        ::fcntl(input.file_, F_SETFL, ::fcntl(input.file_, F_GETFL) & ~O_NONBLOCK);
    }
    input.regular_ = S_ISREG(info.st_mode);
    if (input.regular_) input.size_ = static_cast<std::uint64_t>(info.st_size);
    return input;
}

OpenInput OpenInput::StandardInput()
{
    struct stat info {};
    if (::fstat(STDIN_FILENO, &info) != 0) return Failed(ErrorOfSystem(errno));
    OpenInput input;
    input.file_ = STDIN_FILENO;
    return input;
}

#endif

}  // namespace vowlix
