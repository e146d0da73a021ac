// vowlix-search reading the right column in pieces while it searches them
// (a file by offsets, a stream as it arrives): byte for byte what the one
// search over the whole column prints, on standard output and standard
// error, however small the pieces. VOWLIX_SEARCH_PIECE_BYTES sets their size.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "tests/search_cli/search_fixture.h"

namespace vowlix::search_test {
namespace {

// Sets the piece size for the runs of a test, until the object goes.
class PieceBytes {
public:
    explicit PieceBytes(const std::string& bytes) { Set(bytes.c_str()); }
    PieceBytes(const PieceBytes&) = delete;
    PieceBytes& operator=(const PieceBytes&) = delete;
    ~PieceBytes() { Set(""); }

private:
    static void Set(const char* value)
    {
#ifdef _WIN32
        _putenv_s(kName, value);
#else
        if (*value == '\0') {
            ::unsetenv(kName);
        } else {
            ::setenv(kName, value, 1);
        }
#endif
    }
    static constexpr const char* kName = "VOWLIX_SEARCH_PIECE_BYTES";
};

// About 60 KB of short phrases: most end in CR LF, many hold a character of
// two or three bytes, some come back (for --solutions to drop), one is
// longer than every piece size below, and the last has no line break.
std::string MixedColumn()
{
    static const std::string consonants = "bcdfghjklmnp";
    static const std::string vowels = "aeiouy";
    static const char* const wide[] = {"\xC3\xA9", "\xE2\x82\xAC", "\xC3\xBC"};
    std::string text;
    for (unsigned i = 0; i < 6'000; ++i) {
        const unsigned n = i * 7919 % 1'500;
        text += consonants[n % 12];
        text += vowels[n / 12 % 6];
        text += consonants[n / 72 % 12];
        if (i % 5 != 0) text += wide[i % 3];
        text += i % 97 == 0 ? "\r\n" : i % 4 == 0 ? "\n" : "\r\n";
        if (i == 3'000) text += "ba" + std::string(5'000, 'x') + "ta\n";
    }
    return text + "bana";
}

class ReadPieces : public SearchCli {
protected:
    // The run with `args` on one thread, the column read whole, and on
    // `threads` threads with pieces of `pieceBytes`: the same output, notes
    // and exit code.
    void ExpectSame(const std::vector<std::string>& args, const std::vector<std::string>& threads,
                    const std::vector<std::string>& pieceBytes, const std::optional<std::string>& input = std::nullopt)
    {
        std::vector<std::string> one = args;
        one.insert(one.end(), {"--threads", "1"});
        const RunResult expected = Run(one, input);
        for (const std::string& bytes : pieceBytes) {
            const PieceBytes size(bytes);
            for (const std::string& n : threads) {
                std::vector<std::string> many = args;
                many.insert(many.end(), {"--threads", n});
                const RunResult run = Run(many, input);
                const std::string about = n + " threads, pieces of " + bytes + " bytes";
                EXPECT_TRUE(run.out == expected.out)
                    << about << ": " << run.out.size() << " bytes against " << expected.out.size();
                EXPECT_EQ(run.err, expected.err) << about;
                EXPECT_EQ(run.exitCode, expected.exitCode) << about;
            }
        }
    }
};

TEST_F(ReadPieces, EveryFormatPrintsWhatTheWholeColumnPrints)
{
    Write("left.txt", "bata\n");
    Write("right.txt", MixedColumn());
    for (const char* format : {"", "--solutions", "--json"}) {
        std::vector<std::string> args{"--left", "left.txt", "--right", "right.txt"};
        if (*format != '\0') args.push_back(format);
        ExpectSame(args, {"2", "3", "7", "16", "64"}, {"16", "100", "4096"});
    }
}

// Runs that fail the left column, more sets than one batch, and a column
// with no solution, an empty one, one of a single line break and one that
// is a single long line.
TEST_F(ReadPieces, EveryRunIsToldAsTheWholeColumnTellsIt)
{
    Write("left.txt", "bata\nbe\n");
    Write("right.txt", MixedColumn());
    Write("none.txt", std::string(3'000, 'x') + "\n");
    Write("empty.txt", "");
    Write("break.txt", "\n");
    Write("long.txt", "ba" + std::string(10'000, 'n') + "a");
    for (const char* right : {"right.txt", "none.txt", "empty.txt", "break.txt", "long.txt"}) {
        for (const char* format : {"", "--solutions", "--json"}) {
            std::vector<std::string> args{"--left", "left.txt", "--right", right};
            if (*format != '\0') args.push_back(format);
            for (const char* set : {"a", "e", "ae", "b", "ab", "aeiou", "aeiouy", "y", "u"}) {
                args.insert(args.end(), {"--set", set});
            }
            ExpectSame(args, {"4"}, {"64"});
        }
    }
}

// A byte that is not UTF-8, or a NUL, in the last piece alone: the whole
// column is read as the whole read finds it, with the same note.
TEST_F(ReadPieces, AByteFoundLateReadsTheColumnAsItsWholeReadDoes)
{
    Write("left.txt", "bata\n");
    for (const std::string& late : {std::string("b\xE9ta\n"), std::string("ba\0ta\n", 6)}) {
        Write("right.txt", MixedColumn() + "\n" + late);
        for (const char* format : {"", "--solutions", "--json"}) {
            std::vector<std::string> args{"--left", "left.txt", "--right", "right.txt"};
            if (*format != '\0') args.push_back(format);
            ExpectSame(args, {"3", "16"}, {"100", "4096"});
        }
    }
}

// Byte order marks: UTF-8's is left out of the first piece, UTF-16's has the
// column read whole and decoded.
TEST_F(ReadPieces, AByteOrderMarkIsReadAsTheWholeReadReadsIt)
{
    Write("left.txt", "bata\n");
    Write("utf8.txt", "\xEF\xBB\xBF" + MixedColumn());
    std::string utf16 = "\xFF\xFE";
    for (const char c : std::string("bata\r\nxx\r\nbana\r\n")) utf16 += std::string{c, '\0'};
    Write("utf16.txt", utf16);
    for (const char* right : {"utf8.txt", "utf16.txt"}) {
        ExpectSame({"--left", "left.txt", "--right", right, "--solutions"}, {"3"}, {"16", "4096"});
    }
}

// Standard input is read as a stream, piece after piece; its notes and
// those of a letter-set file read after it come in the order of a whole
// read.
TEST_F(ReadPieces, AStreamPrintsWhatItsWholeReadPrints)
{
    Write("left.txt", "bata\n");
    Write("right.txt", MixedColumn());
    Write("late.txt", MixedColumn() + "\nb\xE9ta\n");
    Write("nul.txt", MixedColumn() + "\nba" + std::string(1, '\0') + "ta\n");
    Write("sets.txt", std::string("a\ne\0\n", 5));
    for (const char* input : {"right.txt", "late.txt", "nul.txt"}) {
        for (const char* format : {"", "--solutions", "--json"}) {
            std::vector<std::string> args{"--left", "left.txt", "--right", "-", "--sets", "sets.txt"};
            if (*format != '\0') args.push_back(format);
            ExpectSame(args, {"2", "7"}, {"16", "1000"}, input);
        }
    }
}

// A file whose pieces are numbered from its size when it is opened: the
// encoding options and --text keep their meaning.
TEST_F(ReadPieces, EncodingOptionsKeepTheirMeaning)
{
    Write("left.txt", "bata\n");
    Write("right.txt", MixedColumn() + "\nb\xE9ta\nba" + std::string(1, '\0') + "ta\n");
    for (const std::vector<std::string>& options : std::vector<std::vector<std::string>>{
             {"--encoding", "utf-8"}, {"--encoding", "windows-1252"}, {"--text"}, {"--encoding", "utf-8", "--text"}}) {
        std::vector<std::string> args{"--left", "left.txt", "--right", "right.txt", "--solutions"};
        args.insert(args.end(), options.begin(), options.end());
        ExpectSame(args, {"5"}, {"256"});
    }
}

}  // namespace
}  // namespace vowlix::search_test
