// vowlix-search --solutions: each solution phrase once, in the order the
// report first names it, whatever run finds it and whatever line holds it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/search_cli/search_fixture.h"

namespace vowlix::search_test {
namespace {

// The phrases of the report's solution lines, each at its first line.
std::string DistinctSolutions(const std::string& report)
{
    const std::string head = "Solution!!\n";
    const std::string word = ", word ";
    const std::string tail = " passes tests)\n";
    std::set<std::string> seen;
    std::string phrases;
    for (std::size_t at = report.find(head); at != std::string::npos; at = report.find(head, at + 1)) {
        const std::size_t from = report.find(word, at) + word.size();
        const std::size_t to = report.find(tail, from);
        const std::string phrase = report.substr(from, to - from);
        if (seen.insert(phrase).second) phrases += phrase + "\n";
    }
    return phrases;
}

// Words of a consonant and a vowel per digit of `n`: the two-letter ones
// give rule 1 the left column's total, the longer ones alternate.
std::string Word(unsigned n)
{
    static const std::string consonants = "bcdfghjklm";
    static const std::string vowels = "aeiouy";
    std::string word;
    unsigned k = n;
    do {
        word += consonants[k % 10];
        word += vowels[(n + k) % 6];
        k /= 10;
    } while (k != 0);
    return word;
}

// 2,000 distinct phrases, most of them twice or more on lines that end
// in LF or CR LF, among phrases that solve no run.
std::string RepeatingColumn()
{
    std::string text;
    for (unsigned i = 0; i < 5'000; ++i) {
        text += i % 7 == 3 ? "xxq" : Word(i * 7919 % 2'000);
        text += i % 3 == 0 ? "\r\n" : "\n";
    }
    return text;
}

struct RunCase {
    const char* name;
    std::vector<std::string> more;  // after --left and --right
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class Solutions : public SearchCli, public ::testing::WithParamInterface<RunCase> {};

// The report says which phrases solve which runs; --solutions lists them.
TEST_P(Solutions, AreTheReportsSolutionsEachOnce)
{
    Write("left.txt", "ba\n");
    Write("right.txt", RepeatingColumn());
    std::vector<std::string> args{"--left", "left.txt", "--right", "right.txt"};
    args.insert(args.end(), GetParam().more.begin(), GetParam().more.end());
    const RunResult report = Run(args);
    ASSERT_EQ(report.exitCode, 0) << report.err;
    const std::string expected = DistinctSolutions(report.out);
    ASSERT_GT(expected.size(), 2'000u);
    args.push_back("--solutions");
    const RunResult solutions = Run(args);
    EXPECT_EQ(solutions.out, expected);
    EXPECT_EQ(solutions.err, "");
    EXPECT_EQ(solutions.exitCode, 0);
}

INSTANTIATE_TEST_SUITE_P(
    SearchCli, Solutions,
    ::testing::Values(RunCase{"both_rules_both_sets", {}},
                      RunCase{"rule_2_first_set_fails", {"--rule", "2", "--set", "xyz", "--set", "aeiouy"}},
                      // More sets than one batch holds.
                      RunCase{"nine_sets",
                              {"--set", "a", "--set", "e", "--set", "i", "--set", "o", "--set", "u", "--set", "y",
                               "--set", "ae", "--set", "io", "--set", "aeiou"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Equal texts are one phrase whatever ends their lines; a CR that no LF
// follows is part of its phrase.
TEST_F(SearchCli, SolutionsTellLinesApartByTheirText)
{
    Write("left.txt", "ba\n");
    Write("right.txt", "ta\r\nta\nt\nta\r\nat\nta\r");
    const RunResult run =
        Run({"--left", "left.txt", "--right", "right.txt", "--rule", "2", "--set", "a", "--solutions"});
    EXPECT_EQ(run.out, "ta\nt\nat\nta\r\n");
    EXPECT_EQ(run.exitCode, 0);
}

}  // namespace
}  // namespace vowlix::search_test
