// vowlix-search: the search over files and word lists, from the command line.
#include "app/search/arguments.h"
#include "app/search/search_program.h"
#include "platform/console_application.h"

int main(int argc, char** argv)
{
    vowlix::TConsoleApplication application;
    return vowlix::search::RunSearchProgram(vowlix::search::CommandLineArguments(argc, argv));
}
