// vowlix-search on the sample puzzle: the window's report byte for byte,
// each option, and each error with its message and exit status.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "tests/search_cli/search_fixture.h"
#include "ui/form1_texts.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace vowlix::search_test {
namespace {

// The shortest complete command: two columns and neither rule nor letter set, so the program's
// defaults apply, rules 1 and 2 with two sets. It must stay above the case tables, whose
// initialisers read it through Sample() while the program starts.
const std::vector<std::string> kSample = {"--left", "left.txt", "--right", "right.txt"};

// Adds options after the two columns and leaves kSample itself unchanged. Some cases rest on that
// order: "--" comes when both files are already named, and a further --left is the second one.
std::vector<std::string> Sample(std::vector<std::string> more)
{
    std::vector<std::string> args = kSample;
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The report of the window's sample puzzle with both rules ticked, written
// out by hand from the rules; the CR inside the solution line is a line break.
TEST_F(SearchCli, SampleReportIsTheWindowsReport)
{
    WriteSample();
    const RunResult run = Run(kSample);
    EXPECT_EQ(run.out, TestData("sample_report.txt"));
    EXPECT_EQ(run.err, "");
    // A single solution is enough for 0. Rule 1 fails at Jude Law with both sets, and the solution
    // comes from rule 2.
    EXPECT_EQ(run.exitCode, 0);
}

// One command line with its input and what it must print. Cases are expected to leave standard
// error empty, so a run that should print a message belongs in kErrorCases.
struct OptionCase {
    const char* name;
    std::vector<std::string> args;
    const char* input;  // file for standard input, or nullptr
    std::string out;    // expected standard output; "@file" names a file of expectations
    int exitCode;
};

// The text says letter set 1 because the cases that use it pass "aeiouy" as their one set; in a
// run with the default sets the same letters are number 2. It is a std::string so that a literal
// can be joined to it with +, and it must stay above kOptionCases, which copies it.
const std::string kRule2Set2 =
    "Rule 2 with letter set 1, passes all left column phrases, now check possible solution words\n"
    "Solution!!\nRule 2 with letter set 1, word Demi Lovato passes tests)\n";

#ifdef _WIN32
// Windows knows this name as the null device in whatever folder the program runs.
constexpr const char* kEmptyDevice = "NUL";
#else
// An absolute path, so the working folder of the run does not matter. Reading it ends at once,
// though it is not a regular file.
constexpr const char* kEmptyDevice = "/dev/null";
#endif

const OptionCase kOptionCases[] = {
    {"sets_file", Sample({"--sets", "sets.txt"}), nullptr, "@sample_report.txt", 0},
    {"sets_files_one_after_another", Sample({"--sets", "vowels.txt", "--sets", "vowels_y.txt"}), nullptr,
     "@sample_report.txt", 0},
    {"set_options", Sample({"--set", "aeiou", "--set=aeiouy"}), nullptr, "@sample_report.txt", 0},
    {"left_from_standard_input", {"--left", "-", "--right", "right.txt"}, "left.txt", "@sample_report.txt", 0},
    {"right_from_standard_input", {"--left=left.txt", "--right=-"}, "right.txt", "@sample_report.txt", 0},
    {"end_of_options", Sample({"--"}), nullptr, "@sample_report.txt", 0},
    {"solutions", Sample({"--solutions"}), nullptr, "Demi Lovato\n", 0},
    {"json", Sample({"--json"}), nullptr, "@sample_runs.jsonl", 0},
    {"rule_1_alone", Sample({"--rule", "1"}), nullptr,
     "Letter count rule 1, letter set 1, failed at word 2 (Jude Law)\n"
     "Letter count rule 1, letter set 2, failed at word 2 (Jude Law)\n",
     1},
    {"rule_2_one_set", Sample({"--rule=2", "--set", "aeiouy"}), nullptr, kRule2Set2, 0},
    {"rules_in_list_order", Sample({"--rule", "2", "--rule", "1", "--set", "aeiouy"}), nullptr,
     "Letter count rule 1, letter set 1, failed at word 2 (Jude Law)\n" + kRule2Set2, 0},
    {"no_solution",
     {"--left", "left.txt", "--right", "dylan.txt", "--rule", "2", "--set", "aeiouy"},
     nullptr,
     "Rule 2 with letter set 1, passes all left column phrases, now check possible solution words\n"
     "No solution found\nRule 2 with letter set 1, failed all right column phrases.\n",
     1},
    {"no_solution_json",
     {"--left", "left.txt", "--right", "dylan.txt", "--rule", "2", "--set", "aeiouy", "--json"},
     nullptr,
     "{\"rule\":2,\"letter_set_number\":1,\"letter_set\":\"aeiouy\",\"left_passed\":true,\"failed_at\":null,"
     "\"solutions\":[]}\n",
     1},
    // "ta" qualifies twice in each of two runs, "xa" in both: each once.
    {"solutions_each_once",
     {"--left", "ba.txt", "--right", "tata.txt", "--set", "a", "--solutions"},
     nullptr,
     "ta\nxa\n",
     0},
    // Read one after another; the first list's last line has no line break
    // and still stays a phrase of its own.
    {"right_column_from_several_lists",
     {"--left", "ba.txt", "--right", "unended.txt", "--right", "empty.txt", "--right=-", "--set", "a", "--rule", "2",
      "--solutions"},
     "crlf.txt",
     "ta\npa\nma\n",
     0},
    {"empty_letter_set_file", Sample({"--sets", "empty.txt"}), nullptr, "", 1},
    // A set's line keeps a CR of its own (the one before LF ends the line):
    // "aeiou\r" and "\r" count the CR, so only "to\rdo" matches "to\rdo".
    {"letter_sets_ending_in_cr",
     {"--left", "crleft.txt", "--right", "crright.txt", "--sets", "crsets.txt", "--rule", "1", "--solutions"},
     nullptr,
     "to\rdo\n",
     0},
    {"empty_right_column",
     {"--left", "left.txt", "--right", "empty.txt", "--rule", "2", "--set", "aeiouy"},
     nullptr,
     "Rule 2 with letter set 1, passes all left column phrases, now check possible solution words\n"
     "No solution found\nRule 2 with letter set 1, failed all right column phrases.\n",
     1},
    {"empty_device_as_right_column",
     {"--left", "left.txt", "--right", kEmptyDevice, "--rule", "2", "--set", "aeiouy"},
     nullptr,
     "Rule 2 with letter set 1, passes all left column phrases, now check possible solution words\n"
     "No solution found\nRule 2 with letter set 1, failed all right column phrases.\n",
     1},
    {"version", {"--version"}, nullptr, "vowlix-search (Vowlix) " VOWLIX_VERSION "\n", 0},
    {"version_before_a_bad_option",
     {"--version", "--bogus"},
     nullptr,
     "vowlix-search (Vowlix) " VOWLIX_VERSION "\n",
     0},
};

// Test names say what a case is; its bytes say nothing.
void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.name; }

class Options : public SearchCli, public ::testing::WithParamInterface<OptionCase> {};

// Writes the files of the whole table before the one run, so a case needs no setup of its own and
// a new case may name any of them.
TEST_P(Options, WriteWhatTheyAskFor)
{
    const OptionCase& c = GetParam();
    WriteSample();
    // The window's own text of letter sets: read through --sets it must give the same report as
    // the run that names no set.
    Write("sets.txt", kLettersMemoText);
    // With "aeiouy" the b and d of Bob Dylan stand side by side as two letters outside the set,
    // which breaks the alternation that rule 2 looks for.
    Write("dylan.txt", "Bob Dylan\n");
    Write("ba.txt", "ba\n");
    Write("tata.txt", "ta\nta\nxa\nxx\n");
    Write("empty.txt", "");
    // This file has no line break at its end and the next one has. Read one after the other they
    // must still make two sets, not the single set "aeiouaeiouy".
    Write("vowels.txt", "aeiou");
    Write("vowels_y.txt", "aeiouy\n");
    // The missing line break after pa matters: the next lists are an empty one and one starting
    // with ma, and the expected output has pa and ma as separate phrases.
    Write("unended.txt", "ta\nxx\npa");
    Write("crlf.txt", "ma\r\nmm\r\n");
    // The last CR before each LF belongs to the line end and the CR before it to the set. The
    // first line is thus "aeiou\r" and the second "\r".
    Write("crsets.txt", "aeiou\r\r\n\r\r\n");
    Write("crleft.txt", "to\rdo\n");
    Write("crright.txt", "todo\nto\rdo\n");
    // The null pointer is turned into an empty optional by hand, because building a std::string
    // from a null pointer is not allowed.
    const RunResult run = Run(c.args, c.input ? std::optional<std::string>(c.input) : std::nullopt);
    // A leading "@" is taken as the mark of a file name, so output that itself starts with "@"
    // cannot be written directly in the table.
    const std::string expected = c.out.starts_with("@") ? TestData(c.out.substr(1)) : c.out;
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitCode, c.exitCode);
}

INSTANTIATE_TEST_SUITE_P(SearchCli, Options, ::testing::ValuesIn(kOptionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The help's words are held against the option table by its own test; here
// the program prints it for both spellings.
TEST_F(SearchCli, HelpForLongAndShortOption)
{
    const RunResult run = Run({"--help"});
    EXPECT_TRUE(run.out.starts_with("Usage: vowlix-search --left FILE")) << run.out;
    EXPECT_NE(run.out.find("\n  -h, --help "), std::string::npos) << run.out;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitCode, 0);
    // Help takes effect where it stands: the unknown option after it is not reported, just as with
    // --version in kOptionCases.
    const RunResult shortRun = Run({"-h", "--bogus"});
    EXPECT_EQ(shortRun.out, run.out);
    EXPECT_EQ(shortRun.exitCode, 0);
}

// A command line that must be refused, with the text it must give. The message leaves out the last
// line break, which the test adds, but may hold one inside, as in no_argument.
struct ErrorCase {
    const char* name;
    std::vector<std::string> args;
    std::string message;  // after "vowlix-search: ", before the line break
};

// Cases built with Sample() start from a command that works, so the added arguments are what is
// wrong. The names nope.txt and nope.ini must not be created by the test. Take care when editing
// the control characters: a \x escape takes in every hex digit that follows, and \x01 ends here
// because p is not one.
const ErrorCase kErrorCases[] = {
    {"no_argument",
     {},
     "no columns: name them with --left FILE and --right FILE or --dictionary LIST\n"
     "Try 'vowlix-search --help' for more information."},
    {"unknown_option", Sample({"--bogus"}), "unknown option '--bogus' (see --help)"},
    {"short_option", Sample({"-x"}), "unknown option '-x' (see --help)"},
    {"value_missing", {"--right", "right.txt", "--left"}, "option '--left' needs a value"},
    {"value_not_taken", Sample({"--json=yes"}), "option '--json' takes no value"},
    {"given_twice", Sample({"--left", "left.txt"}), "option '--left' given twice"},
    {"no_such_rule", Sample({"--rule", "5"}), "--rule '5': no such rule (1, 2, 3 or 4)"},
    // What would move the cursor or clear the screen is shown, not sent.
    {"control_characters_shown", Sample({"--rule", "1\r\t\x1B[2J"}),
     "--rule '1\\r\\t\\x1B[2J': no such rule (1, 2, 3 or 4)"},
    {"control_characters_in_a_file_name",
     {"--left", "no\x01pe.txt", "--right", "right.txt"},
     "--left no\\x01pe.txt: no such file"},
    {"letter_set_of_two_lines", Sample({"--set", "ae\niou"}), "--set: a letter set is one line, with no line break"},
    {"no_such_word_list",
     {"--left", "left.txt", "--dictionary", "huge"},
     "--dictionary 'huge': no such word list (small, medium or large)"},
    {"no_left_column", {"--right", "right.txt"}, "no left column: name its file with --left FILE"},
    {"no_right_column",
     {"--left", "left.txt"},
     "no right column: give --right FILE or --dictionary small|medium|large"},
    {"two_right_columns", Sample({"--dictionary", "small"}),
     "--right and --dictionary both name the right column: give one"},
    {"dic_ini_without_dictionary", Sample({"--dic-ini", "Dic.ini"}), "--dic-ini is read only for --dictionary"},
    {"two_formats", Sample({"--solutions", "--json"}), "--solutions and --json cannot be used together"},
    {"standard_input_twice", {"--left", "-", "--right", "-"}, "'-' (standard input) can be read for one input only"},
    {"standard_input_twice_on_the_right",
     {"--left", "left.txt", "--right", "-", "--right", "-"},
     "'-' (standard input) can be read for one input only"},
    {"second_right_list_missing", Sample({"--right", "nope.txt"}), "--right nope.txt: no such file"},
    {"unexpected_argument", Sample({"words.txt"}),
     "unexpected argument 'words.txt' (name files with --left and --right)"},
    {"argument_after_end_of_options", Sample({"--", "--json"}),
     "unexpected argument '--json' (name files with --left and --right)"},
    {"missing_file", {"--left", "nope.txt", "--right", "right.txt"}, "--left nope.txt: no such file"},
    {"missing_sets_file", Sample({"--sets", "nope.txt"}), "--sets nope.txt: no such file"},
    {"folder", {"--left", "left.txt", "--right", "folder"}, "--right folder: is a folder, not a file"},
    {"empty_left_column",
     {"--left", "empty.txt", "--right", "right.txt"},
     "--left empty.txt: no phrase in the left column"},
    {"empty_device_as_left_column",
     {"--left", kEmptyDevice, "--right", "right.txt"},
     std::string("--left ") + kEmptyDevice + ": no phrase in the left column"},
    {"empty_left_column_from_standard_input",
     {"--left", "-", "--right", "right.txt"},
     "--left standard input: no phrase in the left column"},
    {"missing_dic_ini",
     {"--left", "left.txt", "--dictionary", "small", "--dic-ini", "nope.ini"},
     "--dic-ini nope.ini: no such file"},
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

// A class of its own, since GoogleTest ties a TEST_P to its fixture and the fixture to one
// parameter type.
class Errors : public SearchCli, public ::testing::WithParamInterface<ErrorCase> {};

// Runs a refused command and checks that the message is the sole result: nothing on standard
// output, exit code 2 and an unchanged folder.
TEST_P(Errors, SayWhatIsWrongOnOneLineAndWriteNothing)
{
    const ErrorCase& c = GetParam();
    WriteSample();
    Write("empty.txt", "");
    std::filesystem::create_directory(folder_ / "folder");
    // Taken after the input files and the folder are in place, so a difference found later comes
    // from the run.
    const std::vector<std::string> before = Listing();
    // Standard input is an empty file for every case, which is what the case with an empty left
    // column from "-" needs.
    const RunResult run = Run(c.args, "empty.txt");
    EXPECT_EQ(run.err, "vowlix-search: " + c.message + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.exitCode, 2);
    // Also catches a file left behind by a command that was refused.
    EXPECT_EQ(Listing(), before);
}

INSTANTIATE_TEST_SUITE_P(SearchCli, Errors, ::testing::ValuesIn(kErrorCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A file of one line too long for the process's memory (a line is held
// whole): a sparse file larger than a 32-bit process can address, or than
// half this machine's memory.
#ifdef _WIN32
constexpr std::uint64_t kHugeSize = std::uint64_t{3} << 30;

// Gives the file its size by moving the end, without writing any data. False means that some step
// failed, for example for want of disk space, and the test is then skipped.
bool MakeSparse(const std::filesystem::path& path, std::uint64_t size)
{
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    LARGE_INTEGER end{};
    end.QuadPart = static_cast<LONGLONG>(size);
    // The end is set at the current position, so the pointer has to move first; if that fails, &&
    // leaves the size alone.
    const bool made = SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file);
    // Closed on success and failure alike. The file was opened with no sharing, so a handle still
    // open would keep the program from reading it.
    CloseHandle(file);
    return made;
}
#else
// 2 shifted left by 40 is 2,199,023,255,552 bytes, or 2 TiB. The 64-bit type has to be named
// before the shift, since an int could not hold the result.
constexpr std::uint64_t kHugeSize = std::uint64_t{2} << 40;

// Makes a file that starts with one written byte and is then stretched to the size asked for. The
// added part reads as zero bytes, so it holds no line break and the file is one line.
bool MakeSparse(const std::filesystem::path& path, std::uint64_t size)
{
    // resize_file needs a file that exists. The unnamed stream is closed at the end of this
    // statement, so the byte is written out before the size changes.
    std::ofstream(path, std::ios::binary).put('a');
    std::error_code error;
    // With the error code argument a file system that cannot hold this size gives an error value
    // instead of an exception, and the test can be skipped.
    std::filesystem::resize_file(path, size, error);
    return !error;
}
#endif

// Running out of memory must end like any other unreadable input: one message naming the option
// and the file, no part of a report, and exit code 2.
TEST_F(SearchCli, FileTooLargeForMemoryIsAnError)
{
    WriteSample();
    // GTEST_SKIP returns from the test, so the program is not run on a file that is missing or too
    // short to show anything.
    if (!MakeSparse(folder_ / "huge.txt", kHugeSize)) GTEST_SKIP() << "no sparse file of that size here";
    const RunResult run = Run({"--left", "left.txt", "--right", "huge.txt"});
    EXPECT_EQ(run.err, "vowlix-search: --right huge.txt: too large to read into memory\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.exitCode, 2);
}

}  // namespace
}  // namespace vowlix::search_test
