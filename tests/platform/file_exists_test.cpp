// FileExists on real names: files count, nothing else does.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "platform/file_exists.h"
#include "tests/platform/test_files.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace vowlix {
namespace {

using test::fs::path;

// Creates one kind of directory entry at a time in a fresh temporary folder and checks whether
// FileExists accepts it. The table pairs a function that makes the entry with the expected answer;
// separate tests cover malformed names and relative ones.
struct Entry {
    const char* what;
    // Receives the full path at which the entry is to appear, and may create nothing. It returns
    // void because ASSERT_EQ, used in the FIFO case, needs that.
    std::function<void(const path&)> make;
    bool exists;
};

void PrintTo(const Entry& e, std::ostream* os) { *os << e.what; }

class FileExistsKind : public testing::TestWithParam<Entry> {};

TEST_P(FileExistsKind, TrueOnlyForAFile)
{
    test::TempFolder folder;
    const Entry& e = GetParam();
    // The entry is made through a path and looked up through a UTF-8 string. The two-byte letter
    // in the name makes the test fail if the two conversions disagree.
    e.make(folder.path() / test::PathOf("W\xC3\xB6rter.dic"));
    EXPECT_EQ(FileExists(folder.Name("W\xC3\xB6rter.dic")), e.exists);
}

// A link is judged by what it leads to: true for a file, false for a device or for a target that
// is missing.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FileExistsKind,
    testing::Values(Entry{"file", [](const path& p) { test::WriteFile(p, "words"); }, true},
                    Entry{"empty file", [](const path& p) { test::WriteFile(p, ""); }, true},
                    Entry{"read-only file",
                          [](const path& p) {
                              test::WriteFile(p, "words");
                              test::fs::permissions(p, test::fs::perms::owner_read);
                          },
                          true},
                    Entry{"missing", [](const path&) {}, false},
                    Entry{"folder", [](const path& p) { test::fs::create_directory(p); }, false}
#ifndef _WIN32
                    ,
                    Entry{"link to a file",
                          [](const path& p) {
                              test::WriteFile(p.parent_path() / "real", "words");
                              test::fs::create_symlink(p.parent_path() / "real", p);
                          },
                          true},
                    Entry{"dangling link", [](const path& p) { test::fs::create_symlink(p.parent_path() / "gone", p); },
                          false},
                    Entry{"link to a device", [](const path& p) { test::fs::create_symlink("/dev/null", p); }, false},
                    Entry{"FIFO", [](const path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, false}
#endif
                    ));

// The NUL case builds its suffix with an explicit length of 2, since a plain literal would end at
// the NUL and leave the valid name unchanged.
TEST(FileExistsName, RejectsNamesThatCannotNameAFile)
{
    test::TempFolder folder;
    test::WriteFile(folder.path() / "a.dic", "words");
    // Shows first that the file is there, so the refusals below come from the form of the name.
    EXPECT_TRUE(FileExists(folder.Name("a.dic")));
    EXPECT_FALSE(FileExists(""));
    // Only the part before a NUL would reach the system, and it exists.
    EXPECT_FALSE(FileExists(folder.Name("a.dic") + std::string("\0x", 2)));
    // Not UTF-8: Windows cannot even form the name; elsewhere no such file.
    EXPECT_FALSE(FileExists(folder.Name() + "/a\xFF.dic"));
#ifndef _WIN32
    // On POSIX systems a trailing slash demands a folder, so the name of a regular file no longer
    // matches.
    EXPECT_FALSE(FileExists(folder.Name("a.dic") + "/"));
#endif
}

TEST(FileExistsName, TestsARelativeNameAgainstTheCurrentFolder)
{
    test::TempFolder folder;
    test::fs::create_directory(folder.path() / "here");
    test::fs::create_directory(folder.path() / "there");
    test::WriteFile(folder.path() / "here" / "a.dic", "words");
    {
        // The block ends this object's life before the next one is made, so the two never overlap.
        const test::CurrentFolder cwd(folder.path() / "here");
        EXPECT_TRUE(FileExists("a.dic"));
        // Goes up to the temporary folder and down again, which resolves to the same file.
        EXPECT_TRUE(FileExists("../here/a.dic"));
    }
    const test::CurrentFolder cwd(folder.path() / "there");
    EXPECT_FALSE(FileExists("a.dic"));
}

}  // namespace
}  // namespace vowlix
