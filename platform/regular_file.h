// Reading a whole regular file of bounded size, refusing anything that could
// block.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vowlix {

// The bytes of the file `name` (as NativePath takes it). Empty when the name
// is missing, cannot be opened or read, is not a regular file, or holds more
// than `maxBytes` bytes. A folder, a FIFO or a device is refused without
// being read, so the call never waits on one; a file that is too long is
// refused from its size, or once more than `maxBytes` have come in when it
// grows or its size is not told, so neither time nor memory grows with it.
// The file is opened for reading only.
std::optional<std::string> ReadRegularFile(std::string_view name, std::size_t maxBytes);

}  // namespace vowlix
