// The folder part of an executable's name, for POSIX and Windows names.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/folder_part.h"

namespace vowlix {
namespace {

// Checks that FolderPart cuts an executable's path after its last separator and keeps that
// separator. The separators are passed in with each case, so the rules of both systems are tested
// on either one; a final test leaves them out and checks the default.
constexpr std::string_view kPosix = "/";
// A set of single characters: backslash, slash and colon. The colon makes "C:Vowlix.exe" yield
// "C:", the drive without a root.
constexpr std::string_view kWindows = "\\/:";

struct Cut {
    std::string_view separators;
    std::string path;
    std::string folder;
};

void PrintTo(const Cut& c, std::ostream* os) { *os << (c.path.empty() ? "(empty)" : c.path); }

class FolderPartCut : public testing::TestWithParam<Cut> {};

// Without a separator the result is empty and not the whole name, so "vowlix" gives "".
TEST_P(FolderPartCut, KeepsEverythingUpToTheLastSeparator)
{
    EXPECT_EQ(FolderPart(GetParam().path, GetParam().separators), GetParam().folder);
}

INSTANTIATE_TEST_SUITE_P(
    Names, FolderPartCut,
    testing::Values(Cut{kPosix, "/opt/vowlix/bin/vowlix", "/opt/vowlix/bin/"}, Cut{kPosix, "/vowlix", "/"},
                    Cut{kPosix, "vowlix", ""}, Cut{kPosix, "", ""},
                    // On POSIX systems "\" and ":" are ordinary letters of a name.
                    Cut{kPosix, "/home/a:b/c\\d/vowlix", "/home/a:b/c\\d/"},
                    Cut{kPosix, "/home/dir.v2/vowlix", "/home/dir.v2/"},
                    Cut{kWindows, "C:\\Program Files\\Vowlix\\Vowlix.exe", "C:\\Program Files\\Vowlix\\"},
                    Cut{kWindows, "C:\\Vowlix.exe", "C:\\"}, Cut{kWindows, "C:Vowlix.exe", "C:"},
                    Cut{kWindows, "\\\\server\\share\\Vowlix.exe", "\\\\server\\share\\"},
                    Cut{kWindows, "C:/Games/Vowlix.exe", "C:/Games/"}, Cut{kWindows, "Vowlix.exe", ""}));

TEST(FolderPartDefault, UsesThisSystemsSeparators)
{
#ifdef _WIN32
    EXPECT_EQ(FolderPart("D:\\W\xC3\xB6rter\\Vowlix.exe"), "D:\\W\xC3\xB6rter\\");
    EXPECT_EQ(FolderPart("D:Vowlix.exe"), "D:");
#else
    // Only "/" cuts here, so the colon and backslash stay inside the folder's name.
    EXPECT_EQ(FolderPart("/tmp/a:b\\c/vowlix"), "/tmp/a:b\\c/");
#endif
}

}  // namespace
}  // namespace vowlix
