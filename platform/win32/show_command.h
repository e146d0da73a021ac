// The show command the main window first opens with.
#pragma once

namespace vowlix::win32 {

// The ShowWindow command for the main window's first show, from the one
// the process was started with (WinMain's argument, which the C run time
// takes from STARTUPINFO). Minimised and maximised starts keep their
// command, and so do the normal ones that leave the focus where it is; a
// hidden start and every other command open the window in its normal
// state, so a started program is never left without a window to close.
int StartShowCommand(int startedWith);

}  // namespace vowlix::win32
