// Watches the toolkit's start-up for the failure that Qt would end the
// process with by an abort (no platform could start, as without a display).
#pragma once

#include <functional>
#include <string>

namespace vowlix {

// While it lives, the toolkit's messages are held back. When the toolkit
// gives up, `fail` is called with the cause in one line ("no display; set
// DISPLAY or WAYLAND_DISPLAY" when no display could be reached) and must
// end the process; the held messages are dropped, so the user reads only
// that line. Once it is gone, the held messages go out as they would have.
class ToolkitStartWatch {
public:
    using Failure = std::function<void(const std::string& cause)>;

    explicit ToolkitStartWatch(Failure fail);
    ~ToolkitStartWatch();
    ToolkitStartWatch(const ToolkitStartWatch&) = delete;
    ToolkitStartWatch& operator=(const ToolkitStartWatch&) = delete;
};

}  // namespace vowlix
