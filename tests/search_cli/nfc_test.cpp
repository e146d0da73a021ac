// Canonically equivalent spellings through vowlix-search: the shared table
// of cases, one spelling as the left column and the other as the right.
#include <gtest/gtest.h>

#include <string>

#include "tests/search_cli/search_fixture.h"
#include "tests/support/nfc_cases.h"

namespace vowlix::search_test {
namespace {

using nfc_cases::NfcCase;

class EquivalentSpellings : public SearchCli, public ::testing::WithParamInterface<NfcCase> {};

TEST_P(EquivalentSpellings, FindTheOtherSpellingAsTheSolution)
{
    const NfcCase& c = GetParam();
    Write("left.txt", std::string(c.first) + "\n");
    Write("right.txt", std::string(c.second) + "\n");
    const RunResult run = Run({"--left", "left.txt", "--right", "right.txt", "--set", c.letterSet});

    const auto found = [&](int rule) {
        const std::string r = std::to_string(rule);
        return "Rule " + r +
            " with letter set 1, passes all left column phrases, now check possible solution words\n"
            "Solution!!\nRule " +
            r + " with letter set 1, word " + c.second + " passes tests)\n";
    };
    const std::string rule2 =
        c.alternates ? found(2) : "True/False rule 2, letter set 1, failed at word 1 (" + std::string(c.first) + ")\n";
    EXPECT_EQ(run.out, found(1) + rule2);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitCode, 0);
}

INSTANTIATE_TEST_SUITE_P(SearchCli, EquivalentSpellings, ::testing::ValuesIn(nfc_cases::kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vowlix::search_test

namespace vowlix::nfc_cases {
// Test names say what a case is.
void PrintTo(const NfcCase& c, std::ostream* os) { *os << c.name; }
}  // namespace vowlix::nfc_cases
