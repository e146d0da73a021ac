// Rule evaluation: the worked examples.
#include <gtest/gtest.h>

#include "puzzle/rules.h"

namespace vowlix {
namespace {

struct Example {
    int rule;
    const char* letterSet;
    const char* phrase;
    std::uint8_t resultType;
    bool passed;  // read for rule 2 only
    IntegerArray counts;  // read for rule 1 only
};

class WorkedExample : public testing::TestWithParam<Example> {};

TEST_P(WorkedExample, FillsTheRecord)
{
    const Example& e = GetParam();
    TResultRec record;
    ApplyRule(e.rule, e.letterSet, e.phrase, record, [](const std::string&) { FAIL(); });
    EXPECT_EQ(record.ResultType, e.resultType);
    if (e.rule == 1) {
        EXPECT_EQ(record.Counts, e.counts);
    }
    if (e.rule == 2) {
        EXPECT_EQ(record.Passed, e.passed);
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, WorkedExample, testing::Values(
    Example{1, "aeiou", "zub atoke", 2, false, {4, 1, 1, 0, 1, 1}},
    Example{1, "aeioua", "aa", 2, false, {2, 2, 0, 0, 0, 0, 0}},
    Example{2, "aeiou", "ta ke mo", 0, true, {}},
    Example{2, "aeiou", "ob bu", 0, false, {}},
    Example{2, "aeiou", "riip", 0, false, {}},
    Example{2, "aeiouy", "ky by", 0, true, {}},
    Example{2, "aeiou", "ky by", 0, false, {}}));

}  // namespace
}  // namespace vowlix
