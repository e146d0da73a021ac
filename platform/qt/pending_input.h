// Drops the keyboard and mouse input that waits to be handled.
#pragma once

namespace vowlix {

// Handles every event that waits now, except key presses and releases and
// mouse button presses, which are dropped unseen. Input that the window
// system held back while a modal box was open, and would hand on to the
// window once the box has gone, goes this way.
void DropPendingInput();

}  // namespace vowlix
