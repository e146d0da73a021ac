// --dictionary through a real Dic.ini beside a copy of the real executable,
// found as the window finds it, and --dic-ini naming another one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "tests/search_cli/search_fixture.h"

namespace vowlix::search_test {
namespace {

// Runs the search program as a separate process against word lists written for the test, and
// checks its output, error text and exit code. The fixture copies the executable into a folder of
// its own, so each test decides which Dic.ini and default lists lie beside it. Tests first write
// those files, then call Search, which adds the options they share and starts the copy. Expected
// messages are built from the same folder path, so they match wherever the test folder is.
const std::string kSeparator(1, static_cast<char>(std::filesystem::path::preferred_separator));

class Dictionary : public SearchCli {
protected:
    void SetUp() override
    {
        SearchCli::SetUp();
        const auto program = SystemPath(VOWLIX_SEARCH_EXE);
        std::filesystem::create_directory(folder_ / "prog dir");
        program_ = folder_ / "prog dir" / program.filename();
        std::filesystem::copy_file(program, program_);
        // Ends in a separator, so the expected messages can append a file name directly, as in
        // exeDir_ + "Dic.ini".
        exeDir_ = TextOf(folder_ / "prog dir") + kSeparator;
        Write("left.txt", "ba\n");
    }

    // Searches the word list for phrases that alternate like "ba".
    RunResult Search(const std::string& list, std::vector<std::string> more = {}) const
    {
        // With "a" as the set, "ba" alternates, so rule 2 lets "sa" through but not "ss". Each
        // list therefore needs just one passing word of its own to show which file was read.
        std::vector<std::string> args{"--left", "left.txt", "--dictionary", list, "--rule", "2",
                                      "--set",  "a",        "--solutions"};
        args.insert(args.end(), more.begin(), more.end());
        return Run(args, std::nullopt, program_);
    }

    std::filesystem::path program_;
    std::string exeDir_;
};

TEST_F(Dictionary, DefaultNamesBesideTheProgramWithoutDicIni)
{
    Write("prog dir/Small.Dic", "sa\nss\n");
    Write("prog dir/General.Dic", "ma\n");
    // The CR must not become part of the phrase: the expected output is "la" and a plain line
    // feed.
    Write("prog dir/Full.Dic", "la\r\n");
    for (const auto& [list, solution] : {std::pair{"small", "sa\n"}, {"medium", "ma\n"}, {"large", "la\n"}}) {
        const RunResult run = Search(list);
        EXPECT_EQ(run.out, solution) << list;
        EXPECT_EQ(run.err, "") << list;
        EXPECT_EQ(run.exitCode, 0) << list;
    }
}

TEST_F(Dictionary, DicIniNamesAbsoluteRelativeAndDefaultLists)
{
    const auto absolute = Write("lists/small words.txt", "sa\n");
    Write("medium.txt", "ma\n");  // relative: found in the working folder
    Write("prog dir/Full.Dic", "la\n");
    // Large Dictionary is left out on purpose, so that list falls back to Full.Dic beside the
    // program while the other two follow the file.
    Write("prog dir/Dic.ini",
          "[Files]\r\nSmall Dictionary=" + TextOf(absolute) + "\r\nMedium Dictionary=medium.txt\r\n");
    EXPECT_EQ(Search("small").out, "sa\n");
    EXPECT_EQ(Search("medium").out, "ma\n");
    EXPECT_EQ(Search("large").out, "la\n");
}

TEST_F(Dictionary, ListThatIsNotThereIsNamedInTheError)
{
    const std::string gone = TextOf(folder_ / "gone.txt");
    // Three different failures: small names a file that does not exist, medium has its key but no
    // value, and large has no key at all. An empty value is an error of its own and does not fall
    // back to the default name.
    Write("prog dir/Dic.ini", "[Files]\nSmall Dictionary=" + gone + "\nMedium Dictionary=\n");
    const std::string ini = exeDir_ + "Dic.ini";
    const struct {
        const char* list;
        std::string message;
    } cases[] = {
        {"small", "--dictionary small: " + gone + " (named by " + ini + "): no such file"},
        {"medium", "--dictionary medium: " + ini + " gives an empty name for this word list"},
        {"large", "--dictionary large: " + exeDir_ + "Full.Dic (the default, as " + ini + " names none): no such file"},
    };
    for (const auto& c : cases) {
        const RunResult run = Search(c.list);
        EXPECT_EQ(run.err, "vowlix-search: " + c.message + "\n");
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.exitCode, 2);
    }
}

// A Dic.ini past 1 MiB reads as empty, as the window reads it: the message
// says why no name came from it, and one named by --dic-ini is refused.
TEST_F(Dictionary, DicIniTooLongToReadIsSaid)
{
    // The two lines before the filler take 35 bytes, so the whole is 1,048,611 bytes, past the
    // limit of 1,048,576.
    const std::string tooLong = "[Files]\nSmall Dictionary=named.txt\n" + std::string(1 << 20, ';');
    Write("prog dir/Dic.ini", tooLong);
    // This list exists, so a Dic.ini that was read after all would give "na" instead of the error.
    Write("named.txt", "na\n");
    const RunResult run = Search("small");
    EXPECT_EQ(run.err,
              "vowlix-search: --dictionary small: " + exeDir_ + "Small.Dic (the default, as " + exeDir_ +
                  "Dic.ini is longer than 1 MiB, too long to read): no such file\n");
    EXPECT_EQ(run.exitCode, 2);

    Write("big.ini", tooLong);
    const RunResult named = Search("small", {"--dic-ini", "big.ini"});
    EXPECT_EQ(named.err, "vowlix-search: --dic-ini big.ini: longer than 1 MiB, too long to read\n");
    EXPECT_EQ(named.out, "");
    EXPECT_EQ(named.exitCode, 2);

    // One byte less is read.
    Write("prog dir/Dic.ini", tooLong.substr(0, (1 << 20)));
    // The cut text is exactly 1,048,576 bytes and its keys are intact, so the limit itself is
    // still accepted.
    EXPECT_EQ(Search("small").out, "na\n");
}

TEST_F(Dictionary, NoDicIniAnywhereIsSaid)
{
#ifndef _WIN32
    // The user's place is the test's own, and empty.
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    const std::optional<std::string> kept = old ? std::optional<std::string>(old) : std::nullopt;
    ::setenv("XDG_CONFIG_HOME", TextOf(folder_ / "config").c_str(), 1);
#endif
    const RunResult run = Search("small");
#ifndef _WIN32
    // Restored before the checks, so later tests in this process see the old environment. A
    // variable that was unset is removed again, not left empty.
    if (kept) {
        ::setenv("XDG_CONFIG_HOME", kept->c_str(), 1);
    } else {
        ::unsetenv("XDG_CONFIG_HOME");
    }
#endif
    EXPECT_EQ(run.err,
              "vowlix-search: --dictionary small: " + exeDir_ +
                  "Small.Dic (the default, as no Dic.ini was found): no such file\n");
    EXPECT_EQ(run.exitCode, 2);
}

TEST_F(Dictionary, DicIniOptionReadsAnotherFileTheSameWay)
{
    Write("prog dir/Dic.ini", "[Files]\nSmall Dictionary=beside.txt\n");
    Write("beside.txt", "sa\n");
    // Lower-case names, blanks around the equals sign and a quoted value must read like the plain
    // form, with the quotes dropped from the file name.
    Write("other.ini", "[files]\nsmall dictionary = \"other words.txt\"\n");
    Write("other words.txt", "oa\n");
    Write("prog dir/General.Dic", "ma\n");
    EXPECT_EQ(Search("small").out, "sa\n");
    EXPECT_EQ(Search("small", {"--dic-ini", "other.ini"}).out, "oa\n");
    // Keys it does not hold take their defaults beside the program.
    EXPECT_EQ(Search("medium", {"--dic-ini", "other.ini"}).out, "ma\n");
}

}  // namespace
}  // namespace vowlix::search_test
