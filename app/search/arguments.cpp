// argv, or on Windows the wide command line split as the system splits it.
#include "app/search/arguments.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>

#include "platform/win32/utf16.h"
#endif

namespace vowlix::search {

std::vector<std::string> CommandLineArguments([[maybe_unused]] int argc, [[maybe_unused]] char** argv)
{
    std::vector<std::string> args;
#ifdef _WIN32
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) return args;
    for (int i = 1; i < count; ++i) args.push_back(win32::Utf8(wide[i]));
    LocalFree(wide);
#else
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
#endif
    return args;
}

}  // namespace vowlix::search
