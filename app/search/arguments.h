// The program's arguments as UTF-8 text.
#pragma once

#include <string>
#include <vector>

namespace vowlix::search {

// The arguments after the program's name. On Windows they are taken from
// the UTF-16 command line, so that any file name or letter set arrives
// whole; elsewhere they are argv's bytes.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

}  // namespace vowlix::search
