// The folder part of a full file name: where a file's folder ends on this system.
#pragma once

#include <string>
#include <string_view>

namespace vowlix {

// The characters that end a folder or a drive in this system's file names:
// "/" on POSIX systems (where "\" and ":" may be part of a name); "\", "/"
// and the drive's ":" on Windows.
#ifdef _WIN32
inline constexpr std::string_view kFolderSeparators = "\\/:";
#else
inline constexpr std::string_view kFolderSeparators = "/";
#endif

// Everything up to and including the last of `separators` in `path`, so the
// result ends in its separator; empty when `path` has none.
std::string FolderPart(std::string_view path, std::string_view separators = kFolderSeparators);

}  // namespace vowlix
