// FileExists: whether a name names a file.
#pragma once

#include <string_view>

namespace vowlix {

// True only when `name` (as NativePath takes it) names a regular file, after
// following symbolic links. A folder, a device, a FIFO, a missing name and a
// name that cannot be checked all give false. A relative name is tested
// against the current folder. Nothing is opened.
bool FileExists(std::string_view name);

}  // namespace vowlix
