// ColumnPieces on real files (and FIFOs off Windows): the pieces, read on
// several threads at once and put back in their numbers' order, are the
// input's bytes, each one whole lines, whatever the piece size.
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/column_pieces.h"
#include "tests/platform/test_files.h"

#ifndef _WIN32
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vowlix {
namespace {

// Lines of 0 to 40 bytes, some ending in CR LF, one of 3,000 bytes; the
// last without a line break.
std::string Lines()
{
    std::string text;
    unsigned seed = 7;
    for (int i = 0; i < 2'000; ++i) {
        seed = seed * 1103515245 + 12345;
        text.append(seed >> 16 & 31, static_cast<char>('a' + i % 26));
        text += i % 3 == 0 ? "\r\n" : "\n";
        if (i == 1'000) text += std::string(3'000, 'x') + "\n";
    }
    return text + "end";
}

struct ReadBack {
    std::map<std::size_t, std::string> pieces;  // by number
    ReadError error = ReadError::None;
};

// Every piece of `pieces`, read on `threads` threads at once.
ReadBack ReadAll(ColumnPieces& pieces, std::size_t threads)
{
    ReadBack read;
    std::mutex mutex;
    std::vector<std::thread> readers;
    for (std::size_t t = 0; t < threads; ++t) {
        readers.emplace_back([&] {
            PieceBuffer buffer;
            while (const std::optional<ColumnPieces::Piece> piece = pieces.Next(buffer)) {
                const std::lock_guard<std::mutex> hold(mutex);
                EXPECT_TRUE(read.pieces.emplace(piece->number, std::string(piece->text)).second)
                    << "piece " << piece->number << " twice";
            }
        });
    }
    for (std::thread& reader : readers) reader.join();
    read.error = pieces.Error();
    return read;
}

// The pieces are numbered from 0 with none left out, hold whole lines and
// make `bytes` again.
void ExpectPiecesOf(const ReadBack& read, const std::string& bytes, const std::string& about)
{
    EXPECT_EQ(read.error, ReadError::None) << about;
    std::string joined;
    std::size_t expected = 0;
    for (const auto& [number, text] : read.pieces) {
        EXPECT_EQ(number, expected++) << about;
        if (!text.empty() && joined.size() + text.size() < bytes.size()) {
            EXPECT_EQ(text.back(), '\n') << about << ", piece " << number;
        }
        joined += text;
    }
    EXPECT_FALSE(read.pieces.empty()) << about;
    EXPECT_TRUE(joined == bytes) << about << ": " << joined.size() << " bytes against " << bytes.size();
}

constexpr std::uint64_t kLongestLine = std::uint64_t{1} << 20;

TEST(ColumnPieces, AFileComesBackWholeInPiecesOfWholeLines)
{
    const test::TempFolder folder;
    for (const std::string& bytes : {Lines(), std::string(), std::string("\n"), std::string("one line, no break"),
                                     std::string(5'000, 'y') + "\nz\n"}) {
        test::WriteFile(folder.path() / "column.txt", bytes);
        for (const std::size_t pieceBytes : {16, 17, 100, 4096, 1 << 20}) {
            for (const std::size_t threads : {1, 4}) {
                ColumnPieces pieces(OpenInput::File(folder.Name("column.txt"), FileKinds::RegularOnly), pieceBytes,
                                    kLongestLine);
                ASSERT_TRUE(pieces.Regular());
                const std::string about = std::to_string(bytes.size()) + " bytes in pieces of " +
                    std::to_string(pieceBytes) + " on " + std::to_string(threads) + " threads";
                const ReadBack read = ReadAll(pieces, threads);
                EXPECT_EQ(read.pieces.size(), pieces.Count()) << about;
                ExpectPiecesOf(read, bytes, about);
            }
        }
    }
}

TEST(ColumnPieces, TheHeadIsReadFirstAndSkippedBytesAreLeftOut)
{
    const test::TempFolder folder;
    const std::string bytes = "\xEF\xBB\xBF" + Lines();
    test::WriteFile(folder.path() / "column.txt", bytes);
    ColumnPieces pieces(OpenInput::File(folder.Name("column.txt"), FileKinds::RegularOnly), 64, kLongestLine);
    EXPECT_EQ(pieces.Head(4), bytes.substr(0, 4));
    pieces.Skip(3);
    ExpectPiecesOf(ReadAll(pieces, 3), bytes.substr(3), "after the mark");
}

TEST(ColumnPieces, ALineLongerThanTheLongestStopsTheReadingAndNoOther)
{
    const test::TempFolder folder;
    const std::string bytes = "a\n" + std::string(20'000, 'x') + "\nb\n";
    test::WriteFile(folder.path() / "column.txt", bytes);
    for (const std::uint64_t longest : {std::uint64_t{1'000}, std::uint64_t{10'000}}) {
        ColumnPieces pieces(OpenInput::File(folder.Name("column.txt"), FileKinds::RegularOnly), 16, longest);
        EXPECT_EQ(ReadAll(pieces, 2).error, ReadError::TooLarge) << longest;
    }
    ColumnPieces pieces(OpenInput::File(folder.Name("column.txt"), FileKinds::RegularOnly), 16, 20'001);
    ExpectPiecesOf(ReadAll(pieces, 2), bytes, "the longest line just allowed");
}

#ifndef _WIN32

TEST(ColumnPieces, AStreamComesBackWholeAsItsWriterWrites)
{
    ::signal(SIGPIPE, SIG_IGN);
    const test::TempFolder folder;
    const test::Watchdog watchdog("reading a FIFO in pieces");
    const auto fifo = folder.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string bytes = "\xEF\xBB\xBF" + Lines() + Lines();
    for (const std::size_t pieceBytes : {16, 1000}) {
        // Written in small parts, so that the pieces are cut from bytes that
        // arrive a few at a time.
        std::thread writer([&] {
            const int fd = ::open(fifo.c_str(), O_WRONLY);
            for (std::size_t at = 0; at < bytes.size(); at += 777) {
                const std::size_t n = std::min<std::size_t>(777, bytes.size() - at);
                if (::write(fd, bytes.data() + at, n) != static_cast<ssize_t>(n)) break;
            }
            ::close(fd);
        });
        ColumnPieces pieces(OpenInput::File(test::Utf8(fifo), FileKinds::Streams), pieceBytes, kLongestLine);
        EXPECT_FALSE(pieces.Regular());
        EXPECT_EQ(pieces.Head(4), bytes.substr(0, 4));
        pieces.Skip(3);
        ExpectPiecesOf(ReadAll(pieces, 3), bytes.substr(3), "a FIFO in pieces of " + std::to_string(pieceBytes));
        writer.join();
    }
}

#endif

}  // namespace
}  // namespace vowlix
