// The running executable's full path, as the system gives it.
#pragma once

#include <string>

namespace vowlix {

// On Linux the bytes of /proc/self/exe's target, whatever their encoding:
// file names there are bytes, and a folder whose name is not UTF-8 must
// still be found again. On Windows GetModuleFileNameW's path as UTF-8.
// Empty when the system cannot say.
std::string ExecutablePath();

}  // namespace vowlix
