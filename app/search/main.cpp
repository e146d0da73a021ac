// vowlix-search: the search over files and word lists, from the command line.
#include "app/search/arguments.h"
#include "app/search/search_program.h"
#include "platform/console_application.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char** argv)
{
#ifdef __GLIBC__
    // Each thread's heap grows in large steps: a growth holds up the page
    // faults of every thread, and the threads that format a long column's
    // solutions would grow theirs a page at a time. Room not written to
    // takes no memory.
    mallopt(M_TOP_PAD, 64 << 20);
#endif
    vowlix::TConsoleApplication application;
    return vowlix::search::RunSearchProgram(vowlix::search::CommandLineArguments(argc, argv));
}
