// ColumnPieces: the pieces of a regular file are cut where their numbers
// say, so that every thread reads its own at once; a stream's are cut after
// its last line break so far, what follows carried into the next.
#include "platform/column_pieces.h"

#include <algorithm>
#include <cstring>
#include <new>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vowlix {
namespace {

// Read past a piece's nominal end for the line that ends it.
constexpr std::size_t kLineEndAhead = 4096;
// Bytes in one read call: large, yet within what every system accepts.
constexpr std::size_t kReadChunk = std::size_t{1} << 30;

}  // namespace

bool PieceBuffer::Reserve(std::size_t size, std::size_t keep)
{
    if (size <= capacity_) return true;
    const std::size_t capacity = std::max(size, capacity_ * 2);
    std::unique_ptr<char[]> larger(new (std::nothrow) char[capacity]);
    if (!larger) return false;
    if (keep != 0) std::memcpy(larger.get(), bytes_.get(), keep);
    bytes_ = std::move(larger);
    capacity_ = capacity;
    return true;
}

ColumnPieces::ColumnPieces(OpenInput input, std::size_t pieceBytes, std::uint64_t longestLine)
    : input_(std::move(input)), pieceBytes_(std::max<std::size_t>(pieceBytes, 16)), longestLine_(longestLine)
{
    if (input_.Regular()) count_ = std::max<std::uint64_t>(1, (input_.Size() + pieceBytes_ - 1) / pieceBytes_);
#ifdef F_SETPIPE_SZ
    // A pipe that holds a piece's worth lets its writer run ahead, in fewer
    // turns between the two; one that cannot grow is read as it is, and
    // none is made smaller.
    if (!input_.Regular()) {
        const int wanted = static_cast<int>(std::min<std::size_t>(pieceBytes_, 1 << 20));
        const int size = ::fcntl(input_.Native(), F_GETPIPE_SZ);
        if (size >= 0 && size < wanted) ::fcntl(input_.Native(), F_SETPIPE_SZ, wanted);
    }
#endif
}

std::string_view ColumnPieces::Head(std::size_t count)
{
    if (!carry_.Reserve(count, carried_)) return {};
    if (input_.Regular()) {
        const std::optional<std::size_t> got = ReadAt(0, carry_.Data(), count);
        return {carry_.Data(), got.value_or(0)};
    }
    while (!ended_ && carried_ < count) {
        const std::optional<std::size_t> got = ReadNext(carry_.Data() + carried_, count - carried_);
        if (!got) break;
        if (*got == 0) ended_ = true;
        carried_ += *got;
    }
    return {carry_.Data(), std::min(count, carried_)};
}

void ColumnPieces::Skip(std::size_t count)
{
    if (input_.Regular()) {
        skip_ = count;
        return;
    }
    count = std::min(count, carried_);
    std::memmove(carry_.Data(), carry_.Data() + count, carried_ - count);
    carried_ -= count;
}

std::optional<ColumnPieces::Piece> ColumnPieces::Next(PieceBuffer& buffer)
{
    if (failed_.load()) return std::nullopt;
    if (input_.Regular()) return NextAtOffset(buffer);
    const std::lock_guard<std::mutex> hold(streamMutex_);
    return NextOfStream(buffer);
}

std::optional<ColumnPieces::Piece> ColumnPieces::NextAtOffset(PieceBuffer& buffer)
{
    const std::uint64_t k = next_.fetch_add(1);
    if (k >= count_) return std::nullopt;
    const std::uint64_t size = input_.Size();
    const std::uint64_t nominalEnd = std::min(size, (k + 1) * pieceBytes_);
    // Piece k's first line starts after the first LF from k * pieceBytes_ - 1
    // on (piece 0's at the start): read from that byte.
    const std::uint64_t from = k == 0 ? std::min(skip_, size) : k * pieceBytes_ - 1;
    std::size_t want = static_cast<std::size_t>(std::min(size, nominalEnd + kLineEndAhead) - from);
    if (!buffer.Reserve(want, 0)) return Failed(ReadError::TooLarge);
    const std::optional<std::size_t> got = ReadAt(from, buffer.Data(), want);
    if (!got) return std::nullopt;
    std::size_t have = *got;
    const char* bytes = buffer.Data();
    std::size_t start = 0;
    if (k != 0) {
        const std::size_t before = std::min(have, static_cast<std::size_t>(nominalEnd - 1 - from));
        const void* lf = std::memchr(bytes, '\n', before);
        // No line starts here: a long line of an earlier piece runs through.
        if (lf == nullptr) return Piece{static_cast<std::size_t>(k), {}};
        start = static_cast<std::size_t>(static_cast<const char*>(lf) - bytes) + 1;
    }
    // It ends after the first LF from nominalEnd - 1 on, or at the end.
    std::size_t end = have;
    if (nominalEnd < size) {
        std::size_t at = static_cast<std::size_t>(nominalEnd - 1 - from);
        for (;;) {
            const void* lf = at < have ? std::memchr(bytes + at, '\n', have - at) : nullptr;
            if (lf != nullptr) {
                end = static_cast<std::size_t>(static_cast<const char*>(lf) - bytes) + 1;
                break;
            }
            const std::uint64_t left = size - from - have;
            if (left == 0) break;
            // A line longer than what was read: read on, twice as much each
            // time, unless what was read of it is longer than the longest.
            std::size_t line = at;
            while (line > start && bytes[line - 1] != '\n') --line;
            const std::size_t more = static_cast<std::size_t>(std::min<std::uint64_t>(left, std::max(have, want)));
            if (have - line > longestLine_ || !buffer.Reserve(have + more, have)) return Failed(ReadError::TooLarge);
            bytes = buffer.Data();
            const std::optional<std::size_t> extra = ReadAt(from + have, buffer.Data() + have, more);
            if (!extra) return std::nullopt;
            at = have;
            have += *extra;
            end = have;
            if (*extra == 0) break;  // cut short since it was opened
        }
    }
    return Piece{static_cast<std::size_t>(k), {bytes + start, end - start}};
}

std::optional<ColumnPieces::Piece> ColumnPieces::NextOfStream(PieceBuffer& buffer)
{
    if (ended_ && carried_ == 0 && numbered_ != 0) return std::nullopt;
    if (!buffer.Reserve(std::max(pieceBytes_, carried_), 0)) return Failed(ReadError::TooLarge);
    if (carried_ != 0) std::memcpy(buffer.Data(), carry_.Data(), carried_);
    std::size_t have = std::exchange(carried_, 0);
    while (!ended_ && have < pieceBytes_) {
        const std::optional<std::size_t> got = ReadNext(buffer.Data() + have, pieceBytes_ - have);
        if (!got) return std::nullopt;
        if (*got == 0) ended_ = true;
        have += *got;
    }
    // Cut after the last LF, reading on for a line longer than a piece.
    std::size_t end = have;
    std::size_t searched = 0;
    while (!ended_) {
        const char* bytes = buffer.Data();
        std::size_t lf = have;
        while (lf > searched && bytes[lf - 1] != '\n') --lf;
        if (lf > searched) {
            end = lf;
            break;
        }
        searched = have;
        // No line break in all that was read: one line, longer than what
        // was read of it.
        if (have > longestLine_ || !buffer.Reserve(2 * have, have)) return Failed(ReadError::TooLarge);
        const std::optional<std::size_t> got = ReadNext(buffer.Data() + have, buffer.Capacity() - have);
        if (!got) return std::nullopt;
        if (*got == 0) ended_ = true;
        have += *got;
        end = have;
    }
    if (have == 0 && numbered_ != 0) return std::nullopt;
    carried_ = have - end;
    if (!carry_.Reserve(carried_, 0)) return Failed(ReadError::TooLarge);
    if (carried_ != 0) std::memcpy(carry_.Data(), buffer.Data() + end, carried_);
    return Piece{numbered_++, {buffer.Data(), end}};
}

std::nullopt_t ColumnPieces::Failed(ReadError error)
{
    Fail(error);
    return std::nullopt;
}

void ColumnPieces::Fail(ReadError error)
{
    const std::lock_guard<std::mutex> hold(errorMutex_);
    if (error_ == ReadError::None) error_ = error;
    failed_.store(true);
}

ReadError ColumnPieces::Error() const
{
    const std::lock_guard<std::mutex> hold(errorMutex_);
    return error_;
}

#ifdef _WIN32

std::optional<std::size_t> ColumnPieces::ReadAt(std::uint64_t offset, char* into, std::size_t count)
{
    std::size_t done = 0;
    while (done < count) {
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(offset + done);
        at.OffsetHigh = static_cast<DWORD>((offset + done) >> 32);
        DWORD got = 0;
        if (!ReadFile(input_.Native(), into + done, static_cast<DWORD>(std::min(count - done, kReadChunk)), &got,
                      &at)) {
            if (GetLastError() == ERROR_HANDLE_EOF) break;
            Fail(ErrorOfSystem(GetLastError()));
            return std::nullopt;
        }
        if (got == 0) break;
        done += got;
    }
    return done;
}

std::optional<std::size_t> ColumnPieces::ReadNext(char* into, std::size_t count)
{
    if (input_.Native() == NoFile()) return 0;
    DWORD got = 0;
    if (!ReadFile(input_.Native(), into, static_cast<DWORD>(std::min(count, kReadChunk)), &got, nullptr)) {
        // A pipe whose writer has gone has ended.
        if (GetLastError() == ERROR_BROKEN_PIPE) return 0;
        Fail(ErrorOfSystem(GetLastError()));
        return std::nullopt;
    }
    return got;
}

#else

std::optional<std::size_t> ColumnPieces::ReadAt(std::uint64_t offset, char* into, std::size_t count)
{
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got = ::pread(input_.Native(), into + done, std::min(count - done, kReadChunk),
                                    static_cast<off_t>(offset + done));
        if (got < 0) {
            if (errno == EINTR) continue;
            Fail(ErrorOfSystem(errno));
            return std::nullopt;
        }
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

std::optional<std::size_t> ColumnPieces::ReadNext(char* into, std::size_t count)
{
    for (;;) {
        const ssize_t got = ::read(input_.Native(), into, std::min(count, kReadChunk));
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR) {
            Fail(ErrorOfSystem(errno));
            return std::nullopt;
        }
    }
}

#endif

}  // namespace vowlix
