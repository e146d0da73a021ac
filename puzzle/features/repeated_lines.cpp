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

// A piece's lines, and for each share the places of the lines it owns.
struct HashedLines {
    std::vector<std::uint64_t> hashes;
    std::vector<std::string_view> lines;
    std::vector<std::vector<std::size_t>> byShare;
};

// Open addressing with linear probing, at most half full.
class TextTable {
public:
    explicit TextTable(std::size_t most)
    {
        std::size_t size = 16;
        while (size < 2 * most) size *= 2;
        slots_.resize(size);
    }

    // True when `line` was there already; else it is kept.
    bool Seen(std::uint64_t hash, std::string_view line)
    {
        if (2 * (used_ + 1) > slots_.size()) Grow();
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = static_cast<std::size_t>(hash) & mask;; at = (at + 1) & mask) {
            Slot& slot = slots_[at];
            if (!slot.used) {
                slot = {true, hash, line};
                ++used_;
                return false;
            }
            if (slot.hash == hash && slot.line == line) return true;
        }
    }

private:
    void Grow()
    {
        std::vector<Slot> old(2 * slots_.size());
        old.swap(slots_);
        const std::size_t mask = slots_.size() - 1;
        for (const Slot& slot : old) {
            if (!slot.used) continue;
            std::size_t at = static_cast<std::size_t>(slot.hash) & mask;
            while (slots_[at].used) at = (at + 1) & mask;
            slots_[at] = slot;
        }
    }

    struct Slot {
        bool used = false;
        std::uint64_t hash = 0;
        std::string_view line;
    };
    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};

}  // namespace

std::vector<std::vector<std::uint8_t>> RepeatedLines(std::span<const std::string_view> pieces)
{
    const std::size_t shares = std::max<std::size_t>(pieces.size(), 1);
    std::vector<HashedLines> hashed(pieces.size());
    RunOnThreads(pieces.size(), pieces.size(), [&](std::size_t p) {
        HashedLines& h = hashed[p];
        h.byShare.resize(shares);
        ForEachBoxLine(pieces[p], [&](std::string_view line) {
            const std::uint64_t hash = std::hash<std::string_view>{}(line);
            h.byShare[(hash >> 40) % shares].push_back(h.lines.size());
            h.hashes.push_back(hash);
            h.lines.push_back(line);
            return true;
        });
    });
    std::size_t lines = 0;
    std::vector<std::vector<std::uint8_t>> repeated(pieces.size());
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        lines += hashed[p].lines.size();
        repeated[p].assign(hashed[p].lines.size(), 0);
    }
    // Each share writes only its own lines' flags: bytes of their own.
    RunOnThreads(shares, shares, [&](std::size_t share) {
        TextTable table(lines / shares + 1);
        for (std::size_t p = 0; p < pieces.size(); ++p) {
            const HashedLines& h = hashed[p];
            for (const std::size_t i : h.byShare[share]) repeated[p][i] = table.Seen(h.hashes[i], h.lines[i]);
        }
    });
    return repeated;
}

}  // namespace vowlix::features
