// Fuzzes ColumnPieces on a real file: the input's first bytes choose the
// piece size, the longest line, the threads, the bytes a mark skips and how
// many times the rest is written to the file one after another (so that a
// line outgrows what a piece reads ahead); the file is read back in pieces
// on those threads at once. The pieces, put in their numbers' order, must be numbered from 0
// with none left out and give back the file's bytes after the skipped ones,
// each ending in a line break but at the file's end; or the reading stops
// with TooLarge, only where a line is longer than the longest.
#include <fuzzer/FuzzedDataProvider.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "platform/column_pieces.h"

namespace {

namespace fs = std::filesystem;

// The file each input is written to, in a folder of this process's own.
struct Scratch {
    fs::path folder = fs::temp_directory_path() / ("vowlix-pieces-fuzz-" + std::to_string(::getpid()));
    Scratch() { fs::create_directories(folder); }
    ~Scratch()
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

const fs::path& TheFile()
{
    static const Scratch scratch;
    static const fs::path file = scratch.folder / "column.txt";
    return file;
}

std::size_t LongestLine(const std::string& text)
{
    std::size_t longest = 0;
    std::size_t start = 0;
    for (std::size_t lf = text.find('\n'); lf != std::string::npos; lf = text.find('\n', start)) {
        longest = std::max(longest, lf + 1 - start);
        start = lf + 1;
    }
    return std::max(longest, text.size() - start);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::size_t pieceBytes = input.ConsumeIntegralInRange<std::size_t>(1, 300);
    const std::size_t longestLine = input.ConsumeIntegralInRange<std::size_t>(1, 20'000);
    const std::size_t threads = input.ConsumeIntegralInRange<std::size_t>(1, 4);
    const std::size_t skip = input.ConsumeIntegralInRange<std::size_t>(0, 3);
    const std::size_t copies = input.ConsumeIntegralInRange<std::size_t>(1, 8);
    const std::string once = input.ConsumeRemainingBytesAsString();
    std::string bytes;
    for (std::size_t c = 0; c < copies; ++c) bytes += once;
    std::ofstream(TheFile(), std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

    vowlix::ColumnPieces pieces(vowlix::OpenInput::File(TheFile().string(), vowlix::FileKinds::RegularOnly), pieceBytes,
                                longestLine);
    FUZZ_CHECK(pieces.Regular());
    FUZZ_CHECK(pieces.Head(4) == bytes.substr(0, 4));
    pieces.Skip(skip);
    std::map<std::size_t, std::string> read;
    std::mutex mutex;
    std::vector<std::thread> readers;
    for (std::size_t t = 0; t < threads; ++t) {
        readers.emplace_back([&] {
            vowlix::PieceBuffer buffer;
            while (const std::optional<vowlix::ColumnPieces::Piece> piece = pieces.Next(buffer)) {
                const std::lock_guard<std::mutex> hold(mutex);
                FUZZ_CHECK(read.emplace(piece->number, std::string(piece->text)).second);
            }
        });
    }
    for (std::thread& reader : readers) reader.join();

    const std::string column = bytes.substr(std::min(skip, bytes.size()));
    if (pieces.Error() != vowlix::ReadError::None) {
        FUZZ_CHECK(pieces.Error() == vowlix::ReadError::TooLarge);
        FUZZ_CHECK(LongestLine(column) > longestLine);
        return 0;
    }
    FUZZ_CHECK(read.size() == pieces.Count());
    std::string joined;
    std::size_t expected = 0;
    for (const auto& [number, text] : read) {
        FUZZ_CHECK(number == expected++);
        joined += text;
        FUZZ_CHECK(text.empty() || text.back() == '\n' || joined.size() == column.size());
    }
    FUZZ_CHECK(joined == column);
    return 0;
}
