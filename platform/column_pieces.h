// Reading a long column in pieces cut at line ends, so that it is searched
// as it is read and never needs to be whole in memory: a regular file by
// offsets, each thread reading the piece it takes into a buffer of its own;
// a stream (a pipe, a terminal, standard input) one piece after another as
// its bytes arrive.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

#include "platform/open_input.h"

namespace vowlix {

// Bytes a piece is read into, kept from piece to piece.
class PieceBuffer {
public:
    char* Data() { return bytes_.get(); }
    std::size_t Capacity() const { return capacity_; }
    // Room for `size` bytes, the first `keep` kept; false when there is no
    // memory for them.
    [[nodiscard]] bool Reserve(std::size_t size, std::size_t keep);

private:
    std::unique_ptr<char[]> bytes_;
    std::size_t capacity_ = 0;
};

class ColumnPieces {
public:
    // Reads `input`, in pieces of about `pieceBytes` (16 or more; a piece
    // holds whole lines, so a longer line makes a longer piece). A line
    // longer than `longestLine` bytes may stop the reading with TooLarge;
    // one no longer never does.
    ColumnPieces(OpenInput input, std::size_t pieceBytes, std::uint64_t longestLine);

    bool Regular() const { return input_.Regular(); }
    // How many pieces a regular file has (some may be empty).
    std::uint64_t Count() const { return count_; }
    // The input's first bytes, at most `count`, for its byte order mark:
    // asked before any piece is read. Skip leaves out the first `count`
    // bytes, which are then not part of the column.
    std::string_view Head(std::size_t count);
    void Skip(std::size_t count);

    struct Piece {
        std::size_t number;     // from 0, in column order
        std::string_view text;  // whole lines, in `buffer`; the last may lack its line break
    };
    // Reads the next piece into `buffer`, on any thread, several at once:
    // none at the end, nor once a read has failed (Error tells). An empty
    // input gives one empty piece.
    std::optional<Piece> Next(PieceBuffer& buffer);
    ReadError Error() const;

private:
    std::optional<Piece> NextAtOffset(PieceBuffer& buffer);
    std::optional<Piece> NextOfStream(PieceBuffer& buffer);
    // Reads at most `count` bytes at `offset` (a regular file) or next (a
    // stream) into `into`: how many, fewer only at the end; none on an error.
    std::optional<std::size_t> ReadAt(std::uint64_t offset, char* into, std::size_t count);
    std::optional<std::size_t> ReadNext(char* into, std::size_t count);
    void Fail(ReadError error);
    std::nullopt_t Failed(ReadError error);

    OpenInput input_;
    const std::size_t pieceBytes_;
    const std::uint64_t longestLine_;
    std::uint64_t skip_ = 0;
    // A regular file: the pieces by number, piece k holding the lines that
    // start in [k * pieceBytes_, (k + 1) * pieceBytes_).
    std::uint64_t count_ = 1;
    std::atomic<std::uint64_t> next_{0};
    // A stream: read under the lock, the bytes after the last whole line
    // carried into the next piece.
    std::mutex streamMutex_;
    PieceBuffer carry_;
    std::size_t carried_ = 0;
    bool ended_ = false;
    std::size_t numbered_ = 0;
    mutable std::mutex errorMutex_;
    ReadError error_ = ReadError::None;
    std::atomic<bool> failed_{false};
};

}  // namespace vowlix
