// The right column read in pieces while it is searched: each piece's bytes
// are checked on its thread for what the encoding's choice needs (valid
// UTF-8, NUL bytes), so that the column is never whole in memory. A stream's
// pieces are kept while the choice may still call for the whole text.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "app/search/piece_threads.h"
#include "platform/column_pieces.h"
#include "platform/text_encoding.h"

namespace vowlix::search {

class RightPieces {
public:
    // `input` is open; `choice` and `binaryAsIs` as FindEncoding takes them.
    RightPieces(OpenInput input, std::size_t pieceBytes, std::size_t threads, EncodingChoice choice, bool binaryAsIs);

    // Whether the bytes may be read as UTF-8 as they come: false for a
    // byte order mark or a choice of another encoding.
    bool StartsAsUtf8() const { return startsAsUtf8_; }
    // Gives the pieces to `search`, one at a time to each worker.
    NextPiece Pieces(PiecedSearch& search);
    // The workers worth starting of `threads`: no more than a file has
    // pieces.
    std::size_t Workers(std::size_t threads) const
    {
        if (!pieces_.Regular()) return threads;
        return static_cast<std::size_t>(std::min<std::uint64_t>(threads, pieces_.Count()));
    }
    // Once every piece was read: how the bytes are read (read as UTF-8 as
    // they came, or not), or the error that stopped the reading.
    FoundEncoding Encoding() const;
    bool HoldsNul() const { return holdsNul_.load(); }
    ReadError Error() const { return pieces_.Error(); }
    // A stream that StartsAsUtf8 or Encoding finds not to be UTF-8: all its
    // bytes, those read already and the rest (Error tells of a failure).
    // A regular file is read again whole instead.
    bool Regular() const { return pieces_.Regular(); }
    std::string StreamBytes();

private:
    ColumnPieces pieces_;
    const EncodingChoice choice_;
    const bool binaryAsIs_;
    std::string head_;  // the first bytes, for the byte order mark
    bool startsAsUtf8_ = true;
    std::size_t skipped_ = 0;  // the byte order mark, left out of the pieces
    std::atomic<bool> validUtf8_{true};
    std::atomic<bool> holdsNul_{false};
    // The pieces' buffers: one a worker for a regular file, read again on
    // the rare file that turns out not to be UTF-8; one a piece for a
    // stream the choice may still read whole.
    bool keepsPieces_;
    std::vector<PieceBuffer> workerBuffers_;
    std::mutex keptMutex_;
    std::deque<PieceBuffer> keptBuffers_;
    std::vector<std::string_view> keptTexts_;  // by piece number
};

}  // namespace vowlix::search
