// vowlix-search with rules 3 and 4 and the phrase properties: the sample
// puzzle and two puzzles of their own through the real program, in each
// output format, and the errors of the options that ask for them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/search_cli/search_fixture.h"

namespace vowlix::search_test {
namespace {

// Each left fruit holds one different vowel of "aeiou" (Cherry's Y is none
// of them): so does Fig alone on the right.
constexpr std::string_view kFruitLeft = "Banana\nCherry\nKiwi\nPlum\nDill\n";
// Apple, Grape, Lemon and Mango hold two different vowels apiece, as a and e in Apple, so Fig with
// its i is the one solution of rule 3 under "aeiou". Under "aeiouy" the left column already fails:
// Banana holds one vowel, but Cherry now holds e and y.
constexpr std::string_view kFruitRight = "Apple\nGrape\nLemon\nFig\nMango\n";
// Each left word has its letters in alphabetical order: so has Empty.
constexpr std::string_view kOrderLeft = "Abbey\nAlmost\nBiopsy\nChintz\nDirty\n";
// Hello keeps this list honest about case. By byte value its H (72) comes before e (101) and the
// word would be in order; the expected output names Empty alone, so capitals must be compared as
// their small letters. Equal neighbours are allowed, as the bb of Abbey on the left shows.
constexpr std::string_view kOrderRight = "Fancy\nHello\nEmpty\nZebra\n";

// One command line with the output and exit code it must give. The name becomes part of the test's
// name, so it has to be unique and made of letters, digits and underscores.
struct PhraseRunCase {
    const char* name;
    std::vector<std::string> args;
    std::string out;
    int exitCode;
};

// These three lists must stay above kCases. Its initialisers copy them while the program starts,
// and objects of one source file are built from top to bottom.
const std::vector<std::string> kSample = {"--left", "left.txt", "--right", "right.txt"};
const std::vector<std::string> kFruit = {"--left", "fruit_left.txt", "--right", "fruit_right.txt"};
const std::vector<std::string> kOrder = {"--left", "order_left.txt", "--right", "order_right.txt"};

// Takes the base list by value, so the shared lists stay as they are, and puts the further options
// after the two columns.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more)
{
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// With no --set a rule runs with two letter sets, numbered 1 and 2; a set given by --set replaces
// them and is numbered from 1. Runs are grouped by rule, then by set, and properties follow in the
// order asked for; one asked for twice is reported once. The exit code is 0 as soon as one run
// finds a solution, even if others fail on the left column, and 1 if none does. Listing the
// properties searches nothing and also ends with 0.
const PhraseRunCase kCases[] = {
    // Nina Simone holds four different vowels and Jude Law three; Jude Law's
    // seven letters cannot be half vowels. Rules come in number order.
    {"sample_rules_3_and_4", With(kSample, {"--rule", "4", "--rule", "3"}),
     "Letter count rule 3, letter set 1, failed at word 2 (Jude Law)\n"
     "Letter count rule 3, letter set 2, failed at word 2 (Jude Law)\n"
     "True/False rule 4, letter set 1, failed at word 2 (Jude Law)\n"
     "True/False rule 4, letter set 2, failed at word 2 (Jude Law)\n",
     1},
    {"sample_all_four_rules_json",
     With(kSample, {"--rule", "1", "--rule", "2", "--rule", "3", "--rule", "4", "--set", "aeiouy", "--json"}),
     "{\"rule\":1,\"letter_set_number\":1,\"letter_set\":\"aeiouy\",\"left_passed\":false,"
     "\"failed_at\":{\"word\":2,\"phrase\":\"Jude Law\"},\"solutions\":[]}\n"
     "{\"rule\":2,\"letter_set_number\":1,\"letter_set\":\"aeiouy\",\"left_passed\":true,\"failed_at\":null,"
     "\"solutions\":[\"Demi Lovato\"]}\n"
     "{\"rule\":3,\"letter_set_number\":1,\"letter_set\":\"aeiouy\",\"left_passed\":false,"
     "\"failed_at\":{\"word\":2,\"phrase\":\"Jude Law\"},\"solutions\":[]}\n"
     "{\"rule\":4,\"letter_set_number\":1,\"letter_set\":\"aeiouy\",\"left_passed\":false,"
     "\"failed_at\":{\"word\":2,\"phrase\":\"Jude Law\"},\"solutions\":[]}\n",
     0},
    // A property alone runs no rule; with a set, rules 1 and 2 come first.
    {"sample_property_alone", With(kSample, {"--property", "three letters in alphabet order"}),
     "Property \"three letters in alphabet order\", failed at word 1 (Nina Simone)\n", 1},
    {"sample_property_after_rules", With(kSample, {"--property", "reads the same backwards", "--set", "aeiouy"}),
     "Letter count rule 1, letter set 1, failed at word 2 (Jude Law)\n"
     "Rule 2 with letter set 1, passes all left column phrases, now check possible solution words\n"
     "Solution!!\nRule 2 with letter set 1, word Demi Lovato passes tests)\n"
     "Property \"reads the same backwards\", failed at word 1 (Nina Simone)\n",
     0},
    {"fruit_rule_3", With(kFruit, {"--rule", "3"}),
     "Rule 3 with letter set 1, passes all left column phrases, now check possible solution words\n"
     "Solution!!\nRule 3 with letter set 1, word Fig passes tests)\n"
     "Letter count rule 3, letter set 2, failed at word 2 (Cherry)\n",
     0},
    {"fruit_rules_1_and_3_json", With(kFruit, {"--rule", "3", "--rule", "1", "--set", "aeiou", "--json"}),
     "{\"rule\":1,\"letter_set_number\":1,\"letter_set\":\"aeiou\",\"left_passed\":false,"
     "\"failed_at\":{\"word\":2,\"phrase\":\"Cherry\"},\"solutions\":[]}\n"
     "{\"rule\":3,\"letter_set_number\":1,\"letter_set\":\"aeiou\",\"left_passed\":true,\"failed_at\":null,"
     "\"solutions\":[\"Fig\"]}\n",
     0},
    {"order_properties",
     With(kOrder,
          {"--property", "a doubled character", "--property", "in alphabetical order", "--property",
           "no character twice", "--property", "the same letter sum", "--property", "in alphabetical order"}),
     "Property \"a doubled character\", failed at word 2 (Almost)\n"
     "Property \"in alphabetical order\", passes all left column phrases, now check possible solution words\n"
     "Solution!!\nProperty \"in alphabetical order\", word Empty passes tests)\n"
     "Property \"no character twice\", failed at word 1 (Abbey)\n"
     "Property \"the same letter sum\", failed at word 2 (Almost)\n",
     0},
    {"order_rule_4_and_property_json",
     With(kOrder, {"--property=in alphabetical order", "--rule", "4", "--set", "aeiouy", "--json"}),
     "{\"rule\":4,\"letter_set_number\":1,\"letter_set\":\"aeiouy\",\"left_passed\":false,"
     "\"failed_at\":{\"word\":1,\"phrase\":\"Abbey\"},\"solutions\":[]}\n"
     "{\"property\":\"in alphabetical order\",\"left_passed\":true,\"failed_at\":null,\"solutions\":[\"Empty\"]}\n",
     0},
    // "c" shares the letter sum of "ab" and its order, and is listed once.
    {"solutions_each_once",
     {"--left", "ab.txt", "--right", "c_ba_xyz.txt", "--property", "the same letter sum", "--property",
      "in alphabetical order", "--solutions"},
     "c\nba\nxyz\n",
     0},
    {"property_list",
     {"--property", "list"},
     "alphabetical          in alphabetical order\n"
     "reverse-alphabetical  in reverse alphabetical order\n"
     "isogram               no character twice\n"
     "multi-isogram         every character equally often, at least twice\n"
     "doubled               a doubled character\n"
     "palindrome            reads the same backwards\n"
     "same-ends             the same first and last character\n"
     "alliterative          every word begins with the same character\n"
     "same-word-length      all words of one length\n"
     "alphabet-run          three letters in alphabet order\n"
     "elements              spelled with element symbols\n"
     "letter-sum            the same letter sum\n",
     0},
    // A short name is the property itself: reported by its name.
    {"short_names",
     With(kOrder, {"--property", "alphabetical", "--property", "in alphabetical order", "--property", "isogram"}),
     "Property \"in alphabetical order\", passes all left column phrases, now check possible solution words\n"
     "Solution!!\nProperty \"in alphabetical order\", word Empty passes tests)\n"
     "Property \"no character twice\", failed at word 1 (Abbey)\n",
     0},
};

// GoogleTest finds this function through the namespace of its argument. Without it a failure
// message would show the struct as raw bytes.
void PrintTo(const PhraseRunCase& c, std::ostream* os) { *os << c.name; }

// The fixture is already a GoogleTest test class, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class PhraseRuns : public SearchCli, public ::testing::WithParamInterface<PhraseRunCase> {};

// A case chooses its input by its arguments alone: the same files are written for every case,
// including those it does not name.
TEST_P(PhraseRuns, ReportAsTheRulesAre)
{
    const PhraseRunCase& c = GetParam();
    WriteSample();
    Write("fruit_left.txt", kFruitLeft);
    Write("fruit_right.txt", kFruitRight);
    Write("order_left.txt", kOrderLeft);
    Write("order_right.txt", kOrderRight);
    // Of the three right phrases ba qualifies by its letter sum alone, xyz by its order alone and
    // c by both. The merged list is therefore c, ba, xyz, in the order the runs first find them,
    // with c not repeated.
    Write("ab.txt", "ab\n");
    Write("c_ba_xyz.txt", "c\nba\nxyz\n");
    const RunResult run = Run(c.args);
    // These are EXPECT checks, so one failing run still shows its output, exit code and error text
    // together.
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.err, "");
}

// The last argument turns the case's name into the end of the test name, as in
// SearchCli/PhraseRuns.ReportAsTheRulesAre/fruit_rule_3; otherwise the cases would be known by
// their index.
INSTANTIATE_TEST_SUITE_P(SearchCli, PhraseRuns, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The left column passes, but no fruit is in alphabetical order: even Fig breaks it, with g after
// i. That is a finished search without a result, so it exits with 1 and reports no error.
TEST_F(SearchCli, PropertyRunWithNoSolution)
{
    Write("order_left.txt", kOrderLeft);
    Write("fruit_right.txt", kFruitRight);
    const RunResult run = Run(
        {"--left", "order_left.txt", "--right", "fruit_right.txt", "--property", "in alphabetical order", "--json"});
    // An empty solution list alone does not tell why nothing was found. Here left_passed is true
    // and failed_at is null; a run stopped by its left column has false and the failing word
    // instead.
    EXPECT_EQ(run.out,
              "{\"property\":\"in alphabetical order\",\"left_passed\":true,\"failed_at\":null,\"solutions\":[]}\n");
    EXPECT_EQ(run.exitCode, 1);
    // The same search again without --json, to hold the plain report to the same result and exit
    // code.
    const RunResult report =
        Run({"--left", "order_left.txt", "--right", "fruit_right.txt", "--property", "in alphabetical order"});
    EXPECT_EQ(report.out,
              "Property \"in alphabetical order\", passes all left column phrases, now check possible solution words\n"
              "No solution found\nProperty \"in alphabetical order\", failed all right column phrases.\n");
    EXPECT_EQ(report.exitCode, 1);
}

TEST_F(SearchCli, PhraseRunErrors)
{
    WriteSample();
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {With(kSample, {"--rule", "5"}), "--rule '5': no such rule (1, 2, 3 or 4)"},
        {With(kSample, {"--rule", "0"}), "--rule '0': no such rule (1, 2, 3 or 4)"},
        {With(kSample, {"--rule", "33"}), "--rule '33': no such rule (1, 2, 3 or 4)"},
        {With(kSample, {"--property", "In alphabetical order"}),
         "--property 'In alphabetical order': no such property (--property list names them)"},
        {With(kSample, {"--property", ""}), "--property '': no such property (--property list names them)"},
        {{"--left", "left.txt", "--property"}, "option '--property' needs a value"},
    };
    for (const auto& c : cases) {
        const RunResult run = Run(c.args);
        // The message is compared whole, with the program's name in front and one line break at
        // the end, so any further note on standard error fails the case too.
        EXPECT_EQ(run.err, "vowlix-search: " + c.message + "\n");
        EXPECT_EQ(run.out, "");
        // 2 marks a command that could not be carried out, apart from 1 for a search that found
        // nothing.
        EXPECT_EQ(run.exitCode, 2);
    }
}

}  // namespace
}  // namespace vowlix::search_test
