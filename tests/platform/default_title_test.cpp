// The application's default title, taken from the executable's name.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/application.h"

namespace vowlix {
namespace {

// Checks DefaultTitle against a table of executable paths and expected titles. The common table
// holds names that read alike on all systems, and a second one, chosen at compile time, covers the
// characters that separate folders on Windows only.
struct TitleCase {
    std::string exePath;
    std::string title;
};

void PrintTo(const TitleCase& c, std::ostream* os) { *os << (c.exePath.empty() ? "(empty)" : c.exePath); }

class DefaultTitleOf : public testing::TestWithParam<TitleCase> {};

// For "/opt/VOWLIX.exe" the folder goes, the cut at the dot leaves "VOWLIX", and lowering all but
// the first letter gives "Vowlix". The first letter is kept as it is, so "vOWLIX" becomes
// "vowlix".
TEST_P(DefaultTitleOf, IsTheFileNameUpToItsFirstDotWithLaterLettersLowered)
{
    EXPECT_EQ(DefaultTitle(GetParam().exePath), GetParam().title);
}

// A dot in a folder's name, as in dir.v2, does not cut, while a leading dot in the file's name
// leaves an empty title.
INSTANTIATE_TEST_SUITE_P(Names, DefaultTitleOf,
                         testing::Values(TitleCase{"/usr/bin/vowlix", "vowlix"}, TitleCase{"/opt/VOWLIX.exe", "Vowlix"},
                                         TitleCase{"/opt/Vowlix.tar.gz", "Vowlix"},
                                         TitleCase{"/home/dir.v2/vowlix", "vowlix"}, TitleCase{"vOWLIX", "vowlix"},
                                         TitleCase{"/opt/.hidden", ""}, TitleCase{"", ""},
                                         // Only A-Z change: other bytes stay as they are.
                                         TitleCase{"/opt/\xc3\x89TUDE.bin", "\xc3\x89tude"}));

#ifdef _WIN32
INSTANTIATE_TEST_SUITE_P(WindowsNames, DefaultTitleOf,
                         testing::Values(TitleCase{"C:\\Program Files\\Vowlix\\Vowlix.exe", "Vowlix"},
                                         TitleCase{"C:VOWLIX.EXE", "Vowlix"}));
#else
INSTANTIATE_TEST_SUITE_P(PosixNames, DefaultTitleOf,
                         testing::Values(
                             // "\" and ":" are letters of a POSIX name, not separators.
                             TitleCase{"/opt/a:VOWLIX", "a:vowlix"}, TitleCase{"/opt/back\\SLASH", "back\\slash"}));
#endif

}  // namespace
}  // namespace vowlix
