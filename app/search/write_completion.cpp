// vowlix-search-completion: prints the bash completion of vowlix-search,
// for the build to install.
#include <cstdio>

#include "app/search/bash_completion.h"

int main()
{
    const std::string script = vowlix::search::BashCompletion();
    return std::fwrite(script.data(), 1, script.size(), stdout) == script.size() && std::fflush(stdout) == 0 ? 0 : 1;
}
