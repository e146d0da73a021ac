// The whole of vowlix-search after start-up: the command line checked, the
// inputs read, the search run and its outcome written.
#pragma once

#include <string>
#include <vector>

namespace vowlix::search {

// Exit statuses, grep's way.
inline constexpr int kSolutionFound = 0;
inline constexpr int kNoSolution = 1;
inline constexpr int kError = 2;

// `args` are the arguments after the program's name, UTF-8. Needs
// vowlix::Application for Dic.ini. On an error one line goes to standard
// error and nothing to standard output.
int RunSearchProgram(const std::vector<std::string>& args);

}  // namespace vowlix::search
