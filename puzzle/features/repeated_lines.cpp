// Each piece's lines are hashed on a thread of their own; then the hashes
// are shared out by their value, one share per thread, and each thread
// walks every line in column order but keeps a table only of its share's:
// the first line of each text is the first its table meets.
#include "puzzle/features/repeated_lines.h"

#include <algorithm>
#include <functional>

#include "puzzle/box_lines.h"
#include "puzzle/run_on_threads.h"

namespace vowlix::features {
namespace {

// A piece's lines and their hashes; a line belongs to the share its hash
// names.
struct HashedLines {
    std::vector<std::uint64_t> hashes;
    std::vector<std::string_view> lines;
};

// The hash mixed, its high half scaled to the shares: multiplications,
// where a division for each line and share cost as much as the tables. The
// mixing spreads a 32-bit hash (32-bit Windows) over the shares too.
std::size_t ShareOf(std::uint64_t hash, std::size_t shares)
{
    const std::uint64_t mixed = hash * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(((mixed >> 32) * shares) >> 32);
}

// Open addressing with linear probing, at most three quarters full. A slot holds
// only where its line stands (piece and place, packed, plus one; 0 for an
// empty slot): the hashes and texts are the pieces' own.
class TextTable {
public:
    TextTable(const std::vector<HashedLines>& hashed, std::size_t most) : hashed_(hashed)
    {
        std::size_t size = 16;
        while (3 * size < 4 * most + 4) size *= 2;
        slots_.resize(size);
    }

    // True when line `i` of piece `p` repeats one the table holds; else it
    // is kept.
    bool Seen(std::size_t p, std::size_t i)
    {
        if (4 * (used_ + 1) > 3 * slots_.size()) Grow();
        const std::uint64_t hash = hashed_[p].hashes[i];
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = static_cast<std::size_t>(hash) & mask;; at = (at + 1) & mask) {
            std::uint64_t& slot = slots_[at];
            if (slot == 0) {
                slot = (std::uint64_t{p} << kPlaceBits | i) + 1;
                ++used_;
                return false;
            }
            const std::size_t q = static_cast<std::size_t>((slot - 1) >> kPlaceBits);
            const std::size_t j = static_cast<std::size_t>((slot - 1) & ((std::uint64_t{1} << kPlaceBits) - 1));
            if (hashed_[q].hashes[j] == hash && hashed_[q].lines[j] == hashed_[p].lines[i]) return true;
        }
    }

private:
    // A piece holds fewer lines than this.
    static constexpr int kPlaceBits = 40;

    void Grow()
    {
        std::vector<std::uint64_t> old(2 * slots_.size(), 0);
        old.swap(slots_);
        const std::size_t mask = slots_.size() - 1;
        for (const std::uint64_t slot : old) {
            if (slot == 0) continue;
            const std::size_t q = static_cast<std::size_t>((slot - 1) >> kPlaceBits);
            const std::size_t j = static_cast<std::size_t>((slot - 1) & ((std::uint64_t{1} << kPlaceBits) - 1));
            std::size_t at = static_cast<std::size_t>(hashed_[q].hashes[j]) & mask;
            while (slots_[at] != 0) at = (at + 1) & mask;
            slots_[at] = slot;
        }
    }

    const std::vector<HashedLines>& hashed_;
    std::vector<std::uint64_t> slots_;
    std::size_t used_ = 0;
};

}  // namespace

std::vector<std::vector<std::uint8_t>> RepeatedLines(std::span<const std::string_view> pieces)
{
    const std::size_t shares = std::max<std::size_t>(pieces.size(), 1);
    std::vector<HashedLines> hashed(pieces.size());
    // Per share, how many lines each piece gives it.
    std::vector<std::vector<std::size_t>> owned(pieces.size(), std::vector<std::size_t>(shares, 0));
    RunOnThreads(pieces.size(), pieces.size(), [&](std::size_t p) {
        HashedLines& h = hashed[p];
        // Counted first, so that the lists are made at their final size.
        std::size_t count = 0;
        ForEachBoxLine(pieces[p], [&](std::string_view) { return ++count, true; });
        h.hashes.reserve(count);
        h.lines.reserve(count);
        ForEachBoxLine(pieces[p], [&](std::string_view line) {
            const std::uint64_t hash = std::hash<std::string_view>{}(line);
            ++owned[p][ShareOf(hash, shares)];
            h.hashes.push_back(hash);
            h.lines.push_back(line);
            return true;
        });
    });
    std::vector<std::vector<std::uint8_t>> repeated(pieces.size());
    for (std::size_t p = 0; p < pieces.size(); ++p) repeated[p].assign(hashed[p].lines.size(), 0);
    // Each share writes only its own lines' flags: bytes of their own. It
    // picks its lines out of every piece's hashes, which costs less than
    // keeping a list of them.
    RunOnThreads(shares, shares, [&](std::size_t share) {
        std::size_t most = 0;
        for (std::size_t p = 0; p < pieces.size(); ++p) most += owned[p][share];
        TextTable table(hashed, most);
        for (std::size_t p = 0; p < pieces.size(); ++p) {
            const std::vector<std::uint64_t>& hashes = hashed[p].hashes;
            for (std::size_t i = 0; i < hashes.size(); ++i) {
                if (ShareOf(hashes[i], shares) == share) repeated[p][i] = table.Seen(p, i);
            }
        }
    });
    return repeated;
}

}  // namespace vowlix::features
