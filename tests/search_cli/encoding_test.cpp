// Word lists in the encodings people save them in, and binary files: the
// same puzzle ("Mané" against "Pépé" and "Pepe", the letter set "aé" under
// rule 2) written in each, with what is found and what is noted.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/search_cli/search_fixture.h"

namespace vowlix::search_test {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kLeftUtf8 = "Man\xC3\xA9\n";
constexpr std::string_view kRightUtf8 = "P\xC3\xA9p\xC3\xA9\nPepe\n";
constexpr std::string_view kLeft1252 = "Man\xE9\r\n";
constexpr std::string_view kRight1252 = "P\xE9p\xE9\r\nPepe\r\n";
constexpr std::string_view kLeftUtf16Le = "\xFF\xFEM\0a\0n\0\xE9\0\n\0"sv;
constexpr std::string_view kRightUtf16Le = "\xFF\xFEP\0\xE9\0p\0\xE9\0\n\0P\0e\0p\0e\0\n\0"sv;
constexpr std::string_view kLeftUtf16Be = "\xFE\xFF\0M\0a\0n\0\xE9\0\n"sv;
constexpr std::string_view kRightUtf16Be = "\xFE\xFF\0P\0\xE9\0p\0\xE9\0\n\0P\0e\0p\0e\0\n"sv;
constexpr std::string_view kFound = "P\xC3\xA9p\xC3\xA9\n";

const std::string kLeftNote = "vowlix-search: left.txt is not UTF-8: read as Windows-1252 (--encoding names another)\n";
const std::string kRightNote =
    "vowlix-search: right.txt is not UTF-8: read as Windows-1252 (--encoding names another)\n";
const std::string kBinaryNote =
    "vowlix-search: right.txt looks binary (it holds NUL bytes): read as it is (--text drops this note)\n";

struct EncodingCase {
    const char* name;
    std::string_view left;
    std::string_view right;
    std::vector<std::string> more;
    std::string_view out;
    std::string err;
    int exitCode;
};

void PrintTo(const EncodingCase& c, std::ostream* os) { *os << c.name; }

const EncodingCase kCases[] = {
    {"utf8", kLeftUtf8, kRightUtf8, {}, kFound, "", 0},
    // The mark is no character of the first phrase.
    {"utf8_byte_order_mark", "\xEF\xBB\xBFMan\xC3\xA9\n", kRightUtf8, {}, kFound, "", 0},
    {"windows1252_noted", kLeft1252, kRight1252, {}, kFound, kLeftNote + kRightNote, 0},
    {"windows1252_beside_utf8", kLeftUtf8, kRight1252, {}, kFound, kRightNote, 0},
    {"utf16le_byte_order_mark", kLeftUtf16Le, kRightUtf16Le, {}, kFound, "", 0},
    {"utf16be_byte_order_mark", kLeftUtf16Be, kRightUtf16Be, {}, kFound, "", 0},
    // A named encoding is taken without a note, for every list.
    {"named_windows1252", kLeft1252, kRight1252, {"--encoding", "windows-1252"}, kFound, "", 0},
    {"named_in_capitals", kLeft1252, kRight1252, {"--encoding=Windows-1252"}, kFound, "", 0},
    {"named_utf8_keeps_stray_bytes", kLeft1252, kRight1252, {"--encoding", "utf-8"}, "", "", 1},
    {"named_windows1252_over_utf8", kLeftUtf8, kRightUtf8, {"--encoding", "windows-1252"}, "", "", 1},
    {"named_utf16_without_mark",
     kLeftUtf16Le.substr(2),
     kRightUtf16Le.substr(2),
     {"--encoding", "utf-16"},
     kFound,
     "",
     0},
    {"named_utf16_big_endian_by_its_mark", kLeftUtf16Be, kRightUtf16Be, {"--encoding", "utf-16"}, kFound, "", 0},
    // A list with NUL bytes is searched as before, with a note.
    {"binary_noted", kLeftUtf8, "P\xC3\xA9p\xC3\xA9\nPepe\n\0\x01\n"sv, {}, kFound, kBinaryNote, 0},
    {"binary_as_text", kLeftUtf8, "P\xC3\xA9p\xC3\xA9\nPepe\n\0\x01\n"sv, {"--text"}, kFound, "", 0},
    // Not UTF-8 and binary: its bytes are kept, unless it is to be text.
    {"binary_keeps_its_bytes", kLeftUtf8, "P\xE9p\xE9\n\0\x01\n"sv, {}, "", kBinaryNote, 1},
    {"binary_as_windows1252_text", kLeftUtf8, "P\xE9p\xE9\n\0\x01\n"sv, {"--text"}, kFound, kRightNote, 0},
};

class Encodings : public SearchCli, public ::testing::WithParamInterface<EncodingCase> {};

TEST_P(Encodings, FoundNotedOrNamed)
{
    const EncodingCase& c = GetParam();
    Write("left.txt", c.left);
    Write("right.txt", c.right);
    std::vector<std::string> args{"--left", "left.txt", "--right",   "right.txt",  "--rule",
                                  "2",      "--set",    "a\xC3\xA9", "--solutions"};
    args.insert(args.end(), c.more.begin(), c.more.end());
    const RunResult run = Run(args);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.exitCode, c.exitCode);
}

INSTANTIATE_TEST_SUITE_P(SearchCli, Encodings, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Standard input and letter-set files are lists too; the report shows the
// decoded phrases.
TEST_F(Encodings, StandardInputAndLetterSets)
{
    Write("left.txt", kLeft1252);
    Write("right.txt", kRightUtf16Le);
    Write("sets.txt", "a\xE9\n");
    const RunResult run = Run({"--left", "-", "--right", "right.txt", "--rule", "2", "--sets", "sets.txt"}, "left.txt");
    EXPECT_EQ(run.out,
              "Rule 2 with letter set 1, passes all left column phrases, now check possible solution words\n"
              "Solution!!\nRule 2 with letter set 1, word P\xC3\xA9p\xC3\xA9 passes tests)\n");
    EXPECT_EQ(run.err,
              "vowlix-search: standard input is not UTF-8: read as Windows-1252 (--encoding names another)\n"
              "vowlix-search: sets.txt is not UTF-8: read as Windows-1252 (--encoding names another)\n");
    EXPECT_EQ(run.exitCode, 0);
}

// A list long enough to be judged in pieces on several threads: a stray
// byte or a NUL in its last piece is found as in a short one.
TEST_F(Encodings, LongListsJudgedWhole)
{
    std::string right;
    while (right.size() < (9u << 20)) right += "Pepe\nPipe\n";
    Write("left.txt", kLeftUtf8);
    Write("right.txt", right + std::string(kRight1252));
    const RunResult stray =
        Run({"--left", "left.txt", "--right", "right.txt", "--rule", "2", "--set", "a\xC3\xA9", "--solutions"});
    EXPECT_EQ(stray.out, kFound);
    EXPECT_EQ(stray.err, kRightNote);
    Write("right.txt", right + std::string("P\0pe\n", 5));
    const RunResult nul =
        Run({"--left", "left.txt", "--right", "right.txt", "--rule", "2", "--set", "a\xC3\xA9", "--solutions"});
    EXPECT_EQ(nul.err, kBinaryNote);
    EXPECT_EQ(nul.exitCode, 1);
}

TEST_F(Encodings, UnknownEncodingIsAnError)
{
    Write("left.txt", kLeftUtf8);
    Write("right.txt", kRightUtf8);
    for (const char* name : {"latin9", "utf8", ""}) {
        const RunResult run = Run({"--left", "left.txt", "--right", "right.txt", "--encoding", name});
        EXPECT_EQ(run.err,
                  std::string("vowlix-search: --encoding '") + name +
                      "': no such encoding (utf-8, windows-1252 or utf-16)\n");
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.exitCode, 2);
    }
    const RunResult twice =
        Run({"--left", "left.txt", "--right", "right.txt", "--encoding", "utf-8", "--encoding", "utf-16"});
    EXPECT_EQ(twice.err, "vowlix-search: option '--encoding' given twice\n");
    EXPECT_EQ(twice.exitCode, 2);
}

}  // namespace
}  // namespace vowlix::search_test
