// Runs an event handler the way the message loop does: an exception that
// escapes it is shown in an error box, and the program goes on.
#pragma once

#include <functional>

namespace vowlix {

void RunEventHandler(const std::function<void()>& handler);

}  // namespace vowlix
