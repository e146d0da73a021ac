// Event handlers under the message loop's guard.
#include "platform/qt/event_handler.h"

#include <exception>

#include "platform/qt/message_box.h"

namespace vowlix {

void RunEventHandler(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        ShowErrorBox(e.what());
    } catch (...) {
        ShowErrorBox("Unknown exception");
    }
}

}  // namespace vowlix
