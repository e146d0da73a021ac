// The bitmap of line numbers and the open-addressing tables of texts.
#include "app/search/written_lines.h"
#include "puzzle/mix64.h"

#include <cstring>
#include <stdexcept>

namespace vowlix::search {
namespace {

// 128 KiB: most searches that print many lines need more, few need less.
constexpr std::size_t kFirstSlots = 16 * 1024;

}  // namespace

// Eight bytes a step, one multiply each, and the bits mixed once at the end:
// the lines are short, and it runs once for each line written.
std::uint64_t WrittenLines::Hash(std::string_view text)
{
    std::uint64_t hash = 0x9E3779B97F4A7C15u ^ text.size();
    const char* p = text.data();
    std::size_t left = text.size();
    for (; left >= 8; p += 8, left -= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        hash = (hash ^ word) * 0x9E3779B97F4A7C15u;
        hash ^= hash >> 29;
    }
    std::uint64_t word = 0;
    std::memcpy(&word, p, left);
    return Mix64(hash ^ word);
}

WrittenLines::WrittenLines() : slots_(kFirstSlots) {}

std::uint64_t WrittenLines::Slot(std::uint64_t hash, std::size_t number)
{
    if (number >= 0xFFFFFFFFu) throw std::length_error("too many distinct solution lines");
    return (hash & kTag) | (std::uint64_t{number} + 1);
}

std::size_t WrittenLines::Home(std::uint64_t slot) const
{
    // The hash bits of the slot, so that growing needs no line hashed again.
    return static_cast<std::size_t>(slot >> 32) & (slots_.size() - 1);
}

void WrittenLines::Grow()
{
    std::vector<std::uint64_t> old(2 * slots_.size());
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const std::uint64_t slot : old) {
        if (slot == 0) continue;
        std::size_t at = Home(slot);
        while (slots_[at] != 0) at = (at + 1) & mask;
        slots_[at] = slot;
    }
}

void WrittenLines::Reserve(std::size_t lines)
{
    if (lines_ == 0) {
        std::size_t size = slots_.size();
        while (size / 2 < lines) size *= 2;
        if (size != slots_.size()) slots_.assign(size, 0);
        return;
    }
    while (slots_.size() / 2 < lines_ + lines) Grow();
}

bool OfferedLines::FirstOffer(std::size_t index)
{
    const std::size_t word = index / 64;
    const std::uint64_t bit = std::uint64_t{1} << (index % 64);
    if (word >= seen_.size()) seen_.resize(word + 1);
    if ((seen_[word] & bit) != 0) return false;
    seen_[word] |= bit;
    return true;
}

WrittenShards::WrittenShards(std::size_t shards) : shards_(shards) {}

void WrittenLines::Fetch(std::uint64_t hash) const { __builtin_prefetch(&slots_[Home(hash)]); }

}  // namespace vowlix::search
