// Reading a whole regular file, refusing anything that could block.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vowlix {

// The bytes of the file `name` (UTF-8). Empty when the name is missing,
// cannot be opened or read, or is not a regular file: a folder, a FIFO or a
// device is refused without being read, so the call never waits on one.
// The file is opened for reading only.
std::optional<std::string> ReadRegularFile(std::string_view name);

}  // namespace vowlix
