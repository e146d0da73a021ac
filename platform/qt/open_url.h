// Hands a web address to the desktop's default browser.
#pragma once

#include <string_view>

namespace vowlix {

// Returns at once, without waiting for the browser; a failure is ignored.
void OpenUrl(std::string_view address);

}  // namespace vowlix
