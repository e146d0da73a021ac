// vowlix-search --threads: the right column cut into pieces searched at
// once prints byte for byte what one thread prints, in every format.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/search_cli/search_fixture.h"

namespace vowlix::search_test {
namespace {

// About 1.4 MB of short phrases, most ending in CR LF and holding a
// character of two or three bytes: wherever a piece's even share of the
// column ends, it is often inside a CR LF or a character, so the cuts of
// these thread counts land inside both many times over. Some phrases come
// back, some end in a lone CR; the last has no line break.
std::string DenseColumn()
{
    static const std::string consonants = "bcdfghjklmnp";
    static const std::string vowels = "aeiouy";
    static const char* const wide[] = {"\xC3\xA9", "\xE2\x82\xAC", "\xC3\xBC"};
    std::string text;
    for (unsigned i = 0; i < 120'000; ++i) {
        const unsigned n = i * 7919 % 50'000;
        text += consonants[n % 12];
        text += vowels[n / 12 % 6];
        text += consonants[n / 72 % 12];
        text += vowels[n / 864 % 6];
        if (i % 5 != 0) text += wide[i % 3];
        text += i % 97 == 0 ? "\r\n" : i % 89 == 0 ? "\r" : i % 4 == 0 ? "\n" : "\r\n";
    }
    return text + "bana";
}

class Threads : public SearchCli, public ::testing::WithParamInterface<const char*> {};

TEST_P(Threads, PrintWhatOneThreadPrints)
{
    Write("left.txt", "bata\n");
    Write("right.txt", DenseColumn());
    std::vector<std::string> args{"--left", "left.txt", "--right", "right.txt"};
    if (*GetParam() != '\0') args.push_back(GetParam());
    const auto withThreads = [&](const char* n) {
        std::vector<std::string> more = args;
        more.insert(more.end(), {"--threads", n});
        return Run(more);
    };
    const RunResult one = withThreads("1");
    ASSERT_EQ(one.exitCode, 0) << one.err;
    ASSERT_GT(one.out.size(), 10'000u);
    for (const char* n : {"2", "3", "5", "7", "16", "64"}) {
        const RunResult many = withThreads(n);
        EXPECT_EQ(many.out, one.out) << n << " threads";
        EXPECT_EQ(many.err, "");
        EXPECT_EQ(many.exitCode, 0);
    }
    EXPECT_EQ(Run(args).out, one.out) << "the default";
}

INSTANTIATE_TEST_SUITE_P(SearchCli, Threads, ::testing::Values("", "--solutions", "--json"),
                         [](const auto& info) { return std::string(*info.param == '\0' ? "report" : info.param + 2); });

// Rules 3 and 4 and the properties read the same pieces on the same threads.
TEST_F(SearchCli, ThreadsReadRules3And4AndThePropertiesAsOneThreadDoes)
{
    Write("left.txt", "bata\n");
    Write("right.txt", DenseColumn());
    for (const char* format : {"", "--solutions", "--json"}) {
        std::vector<std::string> args{"--left",     "left.txt", "--right",    "right.txt",  "--rule",
                                      "3",          "--rule",   "4",          "--property", "letter-sum",
                                      "--property", "isogram",  "--property", "doubled"};
        if (*format != '\0') args.push_back(format);
        std::vector<std::string> one = args;
        one.insert(one.end(), {"--threads", "1"});
        const RunResult expected = Run(one);
        ASSERT_EQ(expected.exitCode, 0) << expected.err;
        ASSERT_GT(expected.out.size(), 10'000u);
        for (const char* n : {"2", "3", "7", "16", "64"}) {
            std::vector<std::string> many = args;
            many.insert(many.end(), {"--threads", n});
            const RunResult run = Run(many);
            EXPECT_EQ(run.out, expected.out) << format << " " << n << " threads";
            EXPECT_EQ(run.exitCode, 0);
        }
    }
}

// More letter sets than one batch holds, a left column that fails some
// runs, a right column with no solution and one that is empty; in every
// format, and with rules 3 and 4 after the pieces, whose solutions
// --solutions must drop where the pieces wrote them already.
TEST_F(SearchCli, ThreadsTellEveryRunAsOneThreadDoes)
{
    Write("left.txt", "bata\nbe\n");
    Write("right.txt", DenseColumn());
    Write("none.txt", std::string(300'000, 'x') + "\n");
    Write("empty.txt", "");
    const std::vector<std::vector<std::string>> rules{{}, {"--rule", "1", "--rule", "2", "--rule", "3", "--rule", "4"}};
    for (const char* right : {"right.txt", "none.txt", "empty.txt"}) {
        for (const char* format : {"", "--solutions", "--json"}) {
            for (const std::vector<std::string>& rule : rules) {
                std::vector<std::string> args{"--left", "left.txt", "--right", right};
                if (*format != '\0') args.push_back(format);
                args.insert(args.end(), rule.begin(), rule.end());
                for (const char* set : {"a", "e", "ae", "b", "ab", "aeiou", "aeiouy", "y", "u"}) {
                    args.insert(args.end(), {"--set", set});
                }
                std::vector<std::string> one = args;
                one.insert(one.end(), {"--threads", "1"});
                args.insert(args.end(), {"--threads", "4"});
                const RunResult expected = Run(one);
                const RunResult run = Run(args);
                const std::string about = std::string(right) + " " + format + (rule.empty() ? "" : " rules 1-4");
                EXPECT_EQ(run.out, expected.out) << about;
                EXPECT_EQ(run.exitCode, expected.exitCode) << about;
            }
        }
    }
}

TEST_F(SearchCli, ThreadsMustBeACountFromOne)
{
    Write("left.txt", "bata\n");
    Write("right.txt", "bana\n");
    for (const char* n : {"0", "x", "1025", "-2", "99999", ""}) {
        const RunResult run = Run({"--left", "left.txt", "--right", "right.txt", "--threads", n});
        EXPECT_EQ(run.err, "vowlix-search: --threads '" + std::string(n) + "': not a number of threads (1 to 1024)\n");
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.exitCode, 2);
    }
}

}  // namespace
}  // namespace vowlix::search_test
