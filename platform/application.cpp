// The portable half of the application object.
#include "platform/application.h"

namespace vowlix {

TApplication* Application = nullptr;

TApplication::~TApplication() = default;

std::string DefaultTitle(std::string_view exePath)
{
    const std::size_t folderEnd = exePath.find_last_of("/\\:");
    std::string_view name = folderEnd == std::string_view::npos ? exePath : exePath.substr(folderEnd + 1);
    name = name.substr(0, name.find('.'));
    std::string title(name);
    for (std::size_t i = 1; i < title.size(); ++i) {
        if (title[i] >= 'A' && title[i] <= 'Z') title[i] = static_cast<char>(title[i] + ('a' - 'A'));
    }
    return title;
}

}  // namespace vowlix
