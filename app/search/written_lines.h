// The lines already written, for writing each distinct line once: a bit per
// line number drops a line offered again, and a table of the written texts
// drops an equal line under another number. The table can be
// cut into shards by hash, each filled on a thread of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vowlix::search {

// A bit per line number.
class OfferedLines {
public:
    // False when line `index` was offered before; it counts as offered now.
    bool FirstOffer(std::size_t index);

private:
    std::vector<std::uint64_t> seen_;  // bit i: line i was offered
};

class WrittenLines {
public:
    WrittenLines();

    // The hash of a line; Fetch asks for the memory that Insert of a line
    // of that hash reads first, so that it can come while other work goes on.
    // The table reads the top half of a hash alone.
    static std::uint64_t Hash(std::string_view line);
    void Fetch(std::uint64_t hash) const;
    // True, and line `number` counts as written, when no line of the same
    // text was written before. The table keeps the number alone: same(other)
    // tells whether the line numbered `other`, written before, has the text,
    // and is asked only of lines whose hash agrees in its top half. `hash`
    // is the line's Hash.
    template <class Same>
    bool Insert(std::uint64_t hash, std::size_t number, Same&& same);
    // Makes room for `lines` more lines at once.
    void Reserve(std::size_t lines);

private:
    // A slot: the top half of the line's hash over its number plus one; 0
    // for an empty slot.
    static constexpr std::uint64_t kTag = ~std::uint64_t{0} << 32;
    static std::uint64_t Slot(std::uint64_t hash, std::size_t number);
    std::size_t Home(std::uint64_t slot) const;
    void Grow();

    std::size_t lines_ = 0;             // the lines written
    std::vector<std::uint64_t> slots_;  // open addressing, linear probing
};

template <class Same>
bool WrittenLines::Insert(std::uint64_t hash, std::size_t number, Same&& same)
{
    const std::uint64_t slot = Slot(hash, number);
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = Home(slot);
    for (; slots_[at] != 0; at = (at + 1) & mask) {
        const std::uint64_t other = slots_[at];
        if (((other ^ slot) & kTag) == 0 && same(static_cast<std::size_t>((other & ~kTag) - 1))) return false;
    }
    slots_[at] = slot;
    ++lines_;
    // At most half full, so that a probe ends soon.
    if (2 * lines_ > slots_.size()) Grow();
    return true;
}

// The table of written texts in shards: a line's hash picks its shard, so
// that the shards can be filled at once, each on a thread.
class WrittenShards {
public:
    explicit WrittenShards(std::size_t shards);

    std::size_t Shards() const { return shards_.size(); }
    std::size_t ShardOf(std::uint64_t hash) const
    {
        // The top bits: the shard's table reads the ones below them.
        return static_cast<std::size_t>((hash >> 32) * shards_.size() >> 32);
    }
    WrittenLines& Shard(std::size_t shard) { return shards_[shard]; }
    void Fetch(std::uint64_t hash) const { shards_[ShardOf(hash)].Fetch(hash); }
    template <class Same>
    bool Insert(std::uint64_t hash, std::size_t number, Same&& same)
    {
        return shards_[ShardOf(hash)].Insert(hash, number, same);
    }

private:
    std::vector<WrittenLines> shards_;
};

}  // namespace vowlix::search
