// RightPieces: the byte order mark is read before the first piece, the
// facts of the bytes as each piece comes.
#include "app/search/right_pieces.h"

namespace vowlix::search {
namespace {

// A line is held whole, however long: one longer than this is refused as
// too large, rather than filling the memory.
constexpr std::uint64_t kLongestLine = std::uint64_t{1} << 30;

}  // namespace

RightPieces::RightPieces(OpenInput input, std::size_t pieceBytes, std::size_t threads, EncodingChoice choice,
                         bool binaryAsIs)
    : pieces_(std::move(input), pieceBytes, kLongestLine),
      choice_(choice),
      binaryAsIs_(binaryAsIs),
      keepsPieces_(!pieces_.Regular() && choice == EncodingChoice::Detect),
      workerBuffers_(threads)
{
    // The longest byte order mark; as valid UTF-8 with no NUL, the head
    // alone tells whether a mark names another encoding.
    head_ = std::string(pieces_.Head(4));
    const FoundEncoding found = FindEncoding(head_, choice_, binaryAsIs_, ByteFacts{});
    startsAsUtf8_ = found.encoding == TextEncoding::Utf8;
    if (startsAsUtf8_) skipped_ = found.markBytes;
    pieces_.Skip(skipped_);
}

NextPiece RightPieces::Pieces(PiecedSearch& search)
{
    return [this, &search](std::size_t worker) -> std::optional<std::size_t> {
        PieceBuffer* buffer = &workerBuffers_[worker];
        if (keepsPieces_) {
            const std::lock_guard<std::mutex> hold(keptMutex_);
            buffer = &keptBuffers_.emplace_back();
        }
        const std::optional<ColumnPieces::Piece> piece = pieces_.Next(*buffer);
        if (!piece) return std::nullopt;
        // A line break is never inside a UTF-8 sequence: each piece is
        // valid on its own when the whole is.
        if (choice_ == EncodingChoice::Detect && validUtf8_.load(std::memory_order_relaxed) &&
            !IsValidUtf8(piece->text)) {
            validUtf8_.store(false);
        }
        if (binaryAsIs_ && !holdsNul_.load(std::memory_order_relaxed) && vowlix::HoldsNul(piece->text)) {
            holdsNul_.store(true);
        }
        if (keepsPieces_) {
            const std::lock_guard<std::mutex> hold(keptMutex_);
            if (keptTexts_.size() <= piece->number) keptTexts_.resize(piece->number + 1);
            keptTexts_[piece->number] = piece->text;
        }
        search.SetPiece(piece->number, piece->text);
        return piece->number;
    };
}

FoundEncoding RightPieces::Encoding() const
{
    return FindEncoding(head_, choice_, binaryAsIs_, ByteFacts{validUtf8_.load(), holdsNul_.load()});
}

std::string RightPieces::StreamBytes()
{
    // What the pieces read, and the mark they left out.
    std::string bytes = head_.substr(0, skipped_);
    for (const std::string_view text : keptTexts_) bytes.append(text);
    keptTexts_.clear();
    keptBuffers_.clear();
    PieceBuffer buffer;
    while (const std::optional<ColumnPieces::Piece> piece = pieces_.Next(buffer)) bytes.append(piece->text);
    return bytes;
}

}  // namespace vowlix::search
