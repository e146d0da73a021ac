// TIniFile on real files: when it reads, what it reads, and that it writes
// nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "platform/ini_file.h"
#include "tests/platform/test_files.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace vowlix {
namespace {

using test::fs::path;

constexpr std::string_view kIni = "[Files]\nSmall Dictionary=small.dic\nEmpty=\n";

class IniFileTest : public testing::Test {
protected:
    test::TempFolder folder;
    const std::string name = folder.Name("Dic.ini");
};

TEST_F(IniFileTest, ReadsValuesAndFallsBackToTheDefault)
{
    test::WriteFile(folder.path() / "Dic.ini", kIni);
    TIniFile ini(name);
    EXPECT_EQ(ini.FileName(), name);
    EXPECT_EQ(ini.ReadString("Files", "Small Dictionary", "dflt"), "small.dic");
    EXPECT_EQ(ini.ReadString("Files", "Empty", "dflt"), "");
    EXPECT_EQ(ini.ReadString("Files", "Large Dictionary", "dflt"), "dflt");
    EXPECT_EQ(ini.ReadString("Other", "Small Dictionary", "dflt"), "dflt");
}

TEST_F(IniFileTest, OpensTheFileAtTheFirstReadOnly)
{
    // Made before the file exists: creation must not have looked at it.
    TIniFile ini(name);
    test::WriteFile(folder.path() / "Dic.ini", kIni);
    EXPECT_EQ(ini.ReadString("Files", "Small Dictionary", "dflt"), "small.dic");
    // Read once: later changes to the file are not seen by the same reader.
    test::WriteFile(folder.path() / "Dic.ini", "[Files]\nSmall Dictionary=changed\nLarge Dictionary=new\n");
    EXPECT_EQ(ini.ReadString("Files", "Small Dictionary", "dflt"), "small.dic");
    EXPECT_EQ(ini.ReadString("Files", "Large Dictionary", "dflt"), "dflt");
}

TEST_F(IniFileTest, ANameHoldingANulByteReadsAsEmpty)
{
    // The system would see only the part before the NUL, which exists.
    test::WriteFile(folder.path() / "Dic.ini", kIni);
    TIniFile ini(name + std::string("\0.bak", 5));
    EXPECT_EQ(ini.ReadString("Files", "Small Dictionary", "dflt"), "dflt");
}

TEST_F(IniFileTest, LeavesAReadOnlyFileAndFolderAlone)
{
    test::WriteFile(folder.path() / "Dic.ini", kIni);
    test::fs::permissions(folder.path() / "Dic.ini", test::fs::perms::owner_read);
#ifndef _WIN32
    test::fs::permissions(folder.path(), test::fs::perms::owner_read | test::fs::perms::owner_exec);
#endif
    const test::FolderSnapshot before = test::Snapshot(folder.path());
    {
        TIniFile ini(name);
        EXPECT_EQ(ini.ReadString("Files", "Small Dictionary", "dflt"), "small.dic");
        EXPECT_EQ(ini.ReadString("Files", "Missing", "dflt"), "dflt");
    }
    EXPECT_EQ(test::Snapshot(folder.path()), before);
}

TEST_F(IniFileTest, ReadsAFileUpToTheSizeLimitAndNoLonger)
{
    // The key is the very last thing in the file, after comment lines.
    const std::string tail = "[Files]\nSmall Dictionary=small.dic";
    std::string padding(kMaxIniFileBytes - tail.size(), 'x');
    padding.front() = ';';
    padding.back() = '\n';
    test::WriteFile(folder.path() / "Dic.ini", padding + tail);
    EXPECT_EQ(TIniFile(name).ReadString("Files", "Small Dictionary", "dflt"), "small.dic");

    // One byte more and the same text is no settings file.
    test::WriteFile(folder.path() / "Dic.ini", padding + tail + "\n");
    EXPECT_EQ(TIniFile(name).ReadString("Files", "Small Dictionary", "dflt"), "dflt");
}

TEST_F(IniFileTest, AHugeFileReadsAsEmpty)
{
    // 5 GiB, past what 32 bits count, mostly a hole on disk: its size alone
    // refuses it.
    test::WriteFile(folder.path() / "Dic.ini", kIni);
    test::fs::resize_file(folder.path() / "Dic.ini", std::uintmax_t{5} << 30);
    EXPECT_EQ(TIniFile(name).ReadString("Files", "Small Dictionary", "dflt"), "dflt");
}

// Something other than a readable regular file stands at the name.
struct OddFile {
    const char* what;
    std::function<void(const path&)> make;
};

void PrintTo(const OddFile& odd, std::ostream* os) { *os << odd.what; }

class IniOddFile : public testing::TestWithParam<OddFile> {};

TEST_P(IniOddFile, ReadsAsEmptyWithoutWaiting)
{
    test::TempFolder folder;
    GetParam().make(folder.path() / "Dic.ini");
    const test::Watchdog watchdog(std::string("reading Dic.ini as ") + GetParam().what);
    TIniFile ini(folder.Name("Dic.ini"));
    EXPECT_EQ(ini.ReadString("Files", "Small Dictionary", "dflt"), "dflt");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, IniOddFile,
    testing::Values(
        OddFile{"missing", [](const path&) {}},
        OddFile{"folder",
                [](const path& p) {
                    test::fs::create_directory(p);
                    test::WriteFile(p / "x", std::string(kIni));
                }}
#ifndef _WIN32
        ,
        // A FIFO with no writer: opening it for reading would wait for ever.
        OddFile{"FIFO", [](const path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        // A device that never ends.
        OddFile{"link to an endless device", [](const path& p) { test::fs::create_symlink("/dev/zero", p); }},
        OddFile{"dangling link", [](const path& p) { test::fs::create_symlink(p.parent_path() / "gone", p); }},
        OddFile{"link to a folder", [](const path& p) { test::fs::create_directory_symlink(p.parent_path(), p); }}
#endif
        ));

#ifndef _WIN32
TEST(IniFileLink, FollowsALinkToARegularFile)
{
    test::TempFolder folder;
    test::WriteFile(folder.path() / "real.ini", kIni);
    test::fs::create_symlink(folder.path() / "real.ini", folder.path() / "Dic.ini");
    TIniFile ini(folder.Name("Dic.ini"));
    EXPECT_EQ(ini.ReadString("Files", "Small Dictionary", "dflt"), "small.dic");
}
#endif

}  // namespace
}  // namespace vowlix
