// Where Dic.ini is looked for: the list of places for each environment, and
// on real files the one a dictionary object reads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "dict/dic_ini.h"
#include "tests/platform/test_files.h"

namespace vowlix {
namespace {

namespace fs = test::fs;

#ifdef _WIN32

TEST(DicIniPlaces, OnWindowsOnlyBesideTheProgram)
{
    EXPECT_EQ(DicIniPlaces("C:\\Vowlix\\", {"C:\\cfg", "C:\\Users\\u"}),
              std::vector<std::string>{"C:\\Vowlix\\Dic.ini"});
}

#else

TEST(DicIniPlaces, BesideTheProgramThenTheUsersThenTheSystems)
{
    const std::string beside = "/opt/v/Dic.ini";
    const std::string system = "/etc/vowlix/Dic.ini";
    const struct {
        const char* what;
        DicIniEnvironment environment;
        std::vector<std::string> places;
    } cases[] = {
        {"XDG_CONFIG_HOME set", {"/cfg", "/home/u"}, {beside, "/cfg/vowlix/Dic.ini", system}},
        {"XDG_CONFIG_HOME unset", {std::nullopt, "/home/u"}, {beside, "/home/u/.config/vowlix/Dic.ini", system}},
        {"XDG_CONFIG_HOME empty", {"", "/home/u"}, {beside, "/home/u/.config/vowlix/Dic.ini", system}},
        {"XDG_CONFIG_HOME relative", {"cfg", "/home/u"}, {beside, "/home/u/.config/vowlix/Dic.ini", system}},
        {"HOME unset", {std::nullopt, std::nullopt}, {beside, system}},
        {"HOME empty", {"", ""}, {beside, system}},
        {"only XDG_CONFIG_HOME", {"/cfg", std::nullopt}, {beside, "/cfg/vowlix/Dic.ini", system}},
    };
    for (const auto& c : cases) EXPECT_EQ(DicIniPlaces("/opt/v/", c.environment), c.places) << c.what;
}

// Sets an environment variable, or unsets it, until the object goes.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<std::string> value) : name_(name)
    {
        if (const char* old = std::getenv(name)) old_ = old;
        Set(value);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { Set(old_); }

private:
    void Set(const std::optional<std::string>& value) const
    {
        if (value) {
            ::setenv(name_, value->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    const char* name_;
    std::optional<std::string> old_;
};

// The program in bin/, a user's configuration folder and a home folder, and
// a word list for each place a Dic.ini may stand, so that the list a
// dictionary object keeps tells which Dic.ini it read.
class DicIniPlace : public testing::Test {
protected:
    DicIniPlace()
    {
        fs::create_directories(bin);
        test::WriteFile(bin / "vowlix", "");
        for (const char* list : {"beside.txt", "config.txt", "home.txt"}) test::WriteFile(folder.path() / list, "");
    }

    // A Dic.ini at `path` that names the list `list` in the test folder.
    void Ini(const fs::path& path, const char* list)
    {
        fs::create_directories(path.parent_path());
        test::WriteFile(path, std::string("[Files]\nSmall Dictionary=") + folder.Name(list) + "\n");
    }
    // The list the dictionary object keeps, by its name in the test folder.
    std::string SmallList() const
    {
        const TDic dic(0);
        return dic.FSmallDicName.empty() ? "" : test::Utf8(fs::path(test::PathOf(dic.FSmallDicName)).filename());
    }

    test::TempFolder folder;
    const fs::path bin = folder.path() / "bin";
    const fs::path config = folder.path() / "config";
    const fs::path home = folder.path() / "home";
    test::FakeApplication application{test::Utf8(bin / "vowlix")};
    ScopedVariable xdg{"XDG_CONFIG_HOME", test::Utf8(config)};
    ScopedVariable homeVariable{"HOME", test::Utf8(home)};
};

TEST_F(DicIniPlace, TheFirstPlaceThatHoldsAFileIsRead)
{
    Ini(home / ".config/vowlix/Dic.ini", "home.txt");
    // XDG_CONFIG_HOME is set: the home folder's .config is not looked at.
    EXPECT_EQ(SmallList(), "");
    Ini(config / "vowlix/Dic.ini", "config.txt");
    EXPECT_EQ(SmallList(), "config.txt");
    EXPECT_EQ(FindDicIni(test::Utf8(bin) + "/"), test::Utf8(config / "vowlix/Dic.ini"));
    Ini(bin / "Dic.ini", "beside.txt");
    EXPECT_EQ(SmallList(), "beside.txt");
}

TEST_F(DicIniPlace, AFolderNamedDicIniIsPassedOver)
{
    fs::create_directories(bin / "Dic.ini");
    Ini(config / "vowlix/Dic.ini", "config.txt");
    EXPECT_EQ(SmallList(), "config.txt");
}

TEST_F(DicIniPlace, WithoutXdgConfigHomeTheHomeFoldersConfig)
{
    const ScopedVariable unset("XDG_CONFIG_HOME", std::nullopt);
    Ini(config / "vowlix/Dic.ini", "config.txt");
    Ini(home / ".config/vowlix/Dic.ini", "home.txt");
    EXPECT_EQ(SmallList(), "home.txt");
}

TEST_F(DicIniPlace, NoneThereMeansBesideTheProgram)
{
    EXPECT_EQ(FindDicIni(test::Utf8(bin) + "/"), test::Utf8(bin) + "/Dic.ini");
    EXPECT_EQ(SmallList(), "");
}

#endif

}  // namespace
}  // namespace vowlix
