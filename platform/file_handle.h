// An open file of the system's own kind (a Windows handle, a POSIX file
// descriptor) that closes itself on every way out.
#pragma once

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace vowlix {

#ifdef _WIN32
using NativeFile = HANDLE;
inline NativeFile NoFile() { return INVALID_HANDLE_VALUE; }
inline void CloseNativeFile(NativeFile file) { CloseHandle(file); }
#else
using NativeFile = int;
inline NativeFile NoFile() { return -1; }
inline void CloseNativeFile(NativeFile file) { ::close(file); }
#endif

class FileHandle {
public:
    explicit FileHandle(NativeFile file) : file_(file) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle()
    {
        if (file_ != NoFile()) CloseNativeFile(file_);
    }
    NativeFile get() const { return file_; }

private:
    NativeFile file_;
};

}  // namespace vowlix
