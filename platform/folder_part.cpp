// FolderPart: a cut after the last separator.
#include "platform/folder_part.h"

namespace vowlix {

std::string FolderPart(std::string_view path, std::string_view separators)
{
    const std::size_t last = path.find_last_of(separators);
    return last == std::string_view::npos ? std::string() : std::string(path.substr(0, last + 1));
}

}  // namespace vowlix
