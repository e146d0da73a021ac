// TDic construction against real Dic.ini files and word lists on disk.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "dict/tdic.h"
#include "tests/platform/test_files.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace vowlix {
namespace {

namespace fs = test::fs;

#ifdef _WIN32
// Lays out an executable's folder, an optional Dic.ini and word lists in a temporary tree,
// constructs a TDic there and compares its fields with the expected names. The fixture makes the
// folders and the fake application, the helpers place the files, and the parameterised suites feed
// in tables of cases. Files and current folder must be in place before the TDic is made, because
// the tests compare what construction found on disk. An empty expected name means that
// construction kept none for that list.
constexpr const char* kExeFile = "Vowlix.exe";
// Where the executable sits below the temporary folder.
constexpr const char* kBinFolder = "bin";
#else
constexpr const char* kExeFile = "vowlix";
// On POSIX systems "\" and ":" may be part of a folder's name, and a name
// is bytes that need not be UTF-8 (here "caf\xE9", Latin-1).
constexpr const char* kBinFolder = "bin:x\\y caf\xE9";
#endif

// A temporary folder with the executable in bin/, a second folder other/,
// and that executable as the process's application.
class DicTest : public testing::Test {
protected:
    // The members below are initialised before this body runs, so the temporary folder exists and
    // both paths are complete by now.
    DicTest()
    {
        fs::create_directory(bin);
        fs::create_directory(other);
        test::WriteFile(bin / test::PathOf(kExeFile), "");
    }

    // The tests here compare names and not contents, so the default bytes are arbitrary.
    void Place(const fs::path& name, std::string_view bytes = "words") { test::WriteFile(name, bytes); }
    void PlaceDefaults()
    {
        // These files fill the small, medium and large names in that order. Two of them differ
        // from the INI keys: General.Dic serves Medium Dictionary and Full.Dic serves Large
        // Dictionary.
        for (const char* name : {"Small.Dic", "General.Dic", "Full.Dic"}) Place(bin / name);
    }
    // Writes the text as given, so a caller using $BIN/ or $OTHER/ must expand the marks first. An
    // empty text still creates the file.
    void WriteIni(std::string_view text) { test::WriteFile(bin / "Dic.ini", text); }

    // Declaration order matters from here to the application: bin and other need folder, exeDir
    // needs bin, and application needs exeDir. Destruction runs in reverse, so the folder outlives
    // the rest.
    test::TempFolder folder;
    const fs::path bin = folder.path() / test::PathOf(kBinFolder);
    const fs::path other = folder.path() / "other";
    // The trailing separator belongs to the value: FExeDir is expected to end in it, and file
    // names are appended directly, as in exeDir + "Full.Dic". The cast is for Windows, where the
    // separator is a wchar_t.
    const std::string exeDir = test::Utf8(bin) + static_cast<char>(fs::path::preferred_separator);
    test::FakeApplication application{exeDir + kExeFile};
};

// The option 7 differs from the zeros around it, so finding it in FOption shows that the argument
// arrived there.
TEST_F(DicTest, ConstructionSetsEveryField)
{
    const TDic dic(7);
    // These two checks are ASSERT because the loop below dereferences both lists; going on after a
    // null would crash the test program.
    ASSERT_NE(dic.FFirstList, nullptr);
    ASSERT_NE(dic.FSecondList, nullptr);
    EXPECT_NE(dic.FFirstList.get(), dic.FSecondList.get());
    for (const TStringList* list : {dic.FFirstList.get(), dic.FSecondList.get()}) {
        EXPECT_EQ(list->Count(), 0);
        EXPECT_FALSE(list->Sorted());
        EXPECT_EQ(list->Duplicates(), dupIgnore);
    }
    EXPECT_EQ(dic.FIndex, -1);
    EXPECT_EQ(dic.FTextA, "");
    EXPECT_EQ(dic.FTextB, "");
    EXPECT_EQ(dic.FLetterSlots, (std::array<std::int32_t, 27>{}));
    EXPECT_EQ(dic.FFlagA, 0);
    EXPECT_EQ(dic.FOption, 7);
    EXPECT_EQ(dic.FFlagB, 1);
    EXPECT_EQ(dic.FExeDir, exeDir);
    EXPECT_EQ(dic.FValue, 0);
    EXPECT_EQ(dic.FFlagC, 0);
    EXPECT_EQ(dic.FTextC, "");
    EXPECT_EQ(dic.FTextD, "");
}

// One Dic.ini (or none) with the word lists on disk, and the three names
// that construction keeps. In `ini` and in the names, $BIN/ stands for the
// executable's folder and $OTHER/ for another folder.
struct Setting {
    const char* what;
    // Without a value no Dic.ini is written, while an empty string writes an empty one; the table
    // has a case for each.
    std::optional<std::string> ini;
    // A name ending in "/" is created as a folder, any other as a file.
    std::vector<std::string> files;
    std::string small, medium, large;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Setting.
void PrintTo(const Setting& s, std::ostream* os) { *os << s.what; }

// DicTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DicSetting : public DicTest, public testing::WithParamInterface<Setting> {
protected:
    std::string Expand(std::string text) const
    {
        const std::string otherDir = test::Utf8(other) + static_cast<char>(fs::path::preferred_separator);
        const std::pair<std::string_view, std::string> marks[] = {{"$BIN/", exeDir}, {"$OTHER/", otherDir}};
        for (const auto& [mark, dir] : marks) {
            // The search starts again at the front after each replacement and ends when no mark is
            // left. It therefore relies on neither folder's path containing a mark itself.
            for (std::size_t at; (at = text.find(mark)) != std::string::npos;) text.replace(at, mark.size(), dir);
        }
        return text;
    }
};

TEST_P(DicSetting, KeepsTheNamesOfFilesThatExist)
{
    const Setting& s = GetParam();
    if (s.ini) WriteIni(Expand(*s.ini));
    for (const std::string& file : s.files) {
        const std::string name = Expand(file);
        // The slash looked for is one written after the mark, as in "$OTHER/sub/". The mark's own
        // slash has already become the preferred separator, which is a backslash on Windows.
        // back() needs a non-empty name.
        if (name.back() == '/') {
            fs::create_directories(test::PathOf(name));
        } else {
            Place(test::PathOf(name));
        }
    }
    const TDic dic(0);
    EXPECT_EQ(dic.FSmallDicName, Expand(s.small));
    EXPECT_EQ(dic.FMediumDicName, Expand(s.medium));
    EXPECT_EQ(dic.FLargeDicName, Expand(s.large));
}

const std::vector<std::string> kDefaults = {"$BIN/Small.Dic", "$BIN/General.Dic", "$BIN/Full.Dic"};

// Takes the list by value, so the caller's own stays unchanged. The order of the result has no
// meaning, as the entries are just placed on disk.
std::vector<std::string> DefaultsAnd(std::vector<std::string> more)
{
    more.insert(more.end(), kDefaults.begin(), kDefaults.end());
    return more;
}

// A key that is present replaces the default even when its value is of no use: with Small
// Dictionary=$OTHER/none.dic the small name is "", although Small.Dic exists. Empty values and
// names of folders end the same way. The default is tried where the key is absent from [Files],
// and it too must exist.
INSTANTIATE_TEST_SUITE_P(
    Cases, DicSetting,
    testing::Values(Setting{"no Dic.ini, default files present", std::nullopt, kDefaults, "$BIN/Small.Dic",
                            "$BIN/General.Dic", "$BIN/Full.Dic"},
                    Setting{"no Dic.ini, no files", std::nullopt, {}, "", "", ""},
                    // The defaults are not formed from the keys' names.
                    Setting{"no Dic.ini, files named after the keys",
                            std::nullopt,
                            {"$BIN/Small.Dic", "$BIN/Medium.Dic", "$BIN/Large.Dic"},
                            "$BIN/Small.Dic",
                            "",
                            ""},
                    Setting{"absolute name in another folder", "[Files]\nSmall Dictionary=$OTHER/words.txt\n",
                            DefaultsAnd({"$OTHER/words.txt"}), "$OTHER/words.txt", "$BIN/General.Dic", "$BIN/Full.Dic"},
                    Setting{"all three named, CR LF lines, quotes, any case",
                            "\xEF\xBB\xBF; word lists\r\n[files]\r\nlarge dictionary = \"$OTHER/l.dic\"\r\n"
                            "MEDIUM DICTIONARY=$OTHER/m.dic\r\nSmall Dictionary='$OTHER/s.dic'\r\n",
                            {"$OTHER/s.dic", "$OTHER/m.dic", "$OTHER/l.dic"},
                            "$OTHER/s.dic",
                            "$OTHER/m.dic",
                            "$OTHER/l.dic"},
                    Setting{"named file missing", "[Files]\nSmall Dictionary=$OTHER/none.dic\n", kDefaults, "",
                            "$BIN/General.Dic", "$BIN/Full.Dic"},
                    Setting{"a folder's name", "[Files]\nSmall Dictionary=$OTHER/\nLarge Dictionary=$OTHER/sub\n",
                            DefaultsAnd({"$OTHER/sub/"}), "", "$BIN/General.Dic", ""},
                    Setting{"empty value", "[Files]\nSmall Dictionary=\nMedium Dictionary=  \n", kDefaults, "", "",
                            "$BIN/Full.Dic"},
                    Setting{"another section", "[Other]\nSmall Dictionary=$OTHER/s.dic\n",
                            DefaultsAnd({"$OTHER/s.dic"}), "$BIN/Small.Dic", "$BIN/General.Dic", "$BIN/Full.Dic"},
                    Setting{"empty Dic.ini", "", kDefaults, "$BIN/Small.Dic", "$BIN/General.Dic", "$BIN/Full.Dic"}));

TEST_F(DicTest, ARelativeNameIsTestedInTheCurrentFolderAndKeptAsWritten)
{
    PlaceDefaults();
    Place(other / "rel.dic");
    // Beside the executable only: a relative name is not joined to its folder.
    Place(bin / "beside.dic");
    WriteIni("[Files]\nSmall Dictionary=rel.dic\nMedium Dictionary=beside.dic\n");
    // Must be made before the TDic and live through its construction: rel.dic is found from here,
    // while beside.dic is not.
    const test::CurrentFolder cwd(other);
    const TDic dic(0);
    EXPECT_EQ(dic.FSmallDicName, "rel.dic");
    EXPECT_EQ(dic.FMediumDicName, "");
    EXPECT_EQ(dic.FLargeDicName, exeDir + "Full.Dic");
}

TEST_F(DicTest, LeavesAReadOnlyDicIniAndFolderAlone)
{
    PlaceDefaults();
    WriteIni("[Files]\nSmall Dictionary=Small.Dic\n");
    fs::permissions(bin / "Dic.ini", fs::perms::owner_read);
#ifndef _WIN32
    // Without write permission no entry can be added, renamed or removed; the execute bit stays
    // because files inside cannot be reached without it.
    fs::permissions(bin, fs::perms::owner_read | fs::perms::owner_exec);
#endif
    // Taken after the permissions are changed, so that only what TDic does could make a
    // difference.
    const test::FolderSnapshot before = test::Snapshot(bin);
    {
        // Both objects die at the end of this block, so the second snapshot would also show
        // anything written by a destructor.
        const TDic first(0);
        const TDic second(0);
        EXPECT_EQ(second.FLargeDicName, exeDir + "Full.Dic");
    }
    EXPECT_EQ(test::Snapshot(bin), before);
}

class DicOddIni : public DicTest, public testing::WithParamInterface<const char*> {};

TEST_P(DicOddIni, UsesTheDefaultsWithoutWaiting)
{
    PlaceDefaults();
    const fs::path ini = bin / "Dic.ini";
    // Held as a std::string so that == compares the text and not two pointers.
    const std::string kind = GetParam();
    if (kind == "folder") {
        fs::create_directory(ini);
        // Were this inner file read by mistake, its empty value would make the small name "" and
        // the test would fail.
        test::WriteFile(ini / "Dic.ini", "[Files]\nSmall Dictionary=\n");
    }
#ifndef _WIN32
    if (kind == "FIFO") {
        ASSERT_EQ(::mkfifo(ini.c_str(), 0644), 0);
    }
#endif
    // Started before the construction it guards, since opening a FIFO that has no writer can block
    // without end.
    const test::Watchdog watchdog("constructing a TDic with Dic.ini as a " + kind);
    const TDic dic(0);
    EXPECT_EQ(dic.FSmallDicName, exeDir + "Small.Dic");
    EXPECT_EQ(dic.FMediumDicName, exeDir + "General.Dic");
    EXPECT_EQ(dic.FLargeDicName, exeDir + "Full.Dic");
}

#ifdef _WIN32
// FIFO is not listed here because its branch is not compiled on Windows; the case would run
// without a Dic.ini and pass for nothing.
INSTANTIATE_TEST_SUITE_P(Kinds, DicOddIni, testing::Values("folder"));
#else
INSTANTIATE_TEST_SUITE_P(Kinds, DicOddIni, testing::Values("folder", "FIFO"));
#endif

}  // namespace
}  // namespace vowlix
