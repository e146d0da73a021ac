// The portable half of the application object.
#include "platform/application.h"

#include "platform/folder_part.h"

namespace vowlix {

TApplication* Application = nullptr;

TApplication::~TApplication() = default;

std::string DefaultTitle(std::string_view exePath)
{
    std::string_view name = exePath.substr(FolderPart(exePath).size());
    // Without a dot, find gives npos and the whole name stays; a name that begins with a dot gives
    // an empty title.
    name = name.substr(0, name.find('.'));
    std::string title(name);
    // Only A to Z change, so bytes of multi-byte characters stay intact.
    for (std::size_t i = 1; i < title.size(); ++i) {
        if (title[i] >= 'A' && title[i] <= 'Z') title[i] = static_cast<char>(title[i] + ('a' - 'A'));
    }
    return title;
}

}  // namespace vowlix
