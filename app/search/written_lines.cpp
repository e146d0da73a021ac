// The bitmap of line numbers and the open-addressing tables of texts.
#include "app/search/written_lines.h"
#include "puzzle/mix64.h"

#include <bit>
#include <cstring>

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

WrittenLines::WrittenLines(std::string_view text)
    : text_(text), offsetBits_(static_cast<unsigned>(std::bit_width(text.size()))), slots_(kFirstSlots)
{
}

std::uint64_t WrittenLines::Slot(std::uint64_t hash, std::size_t offset) const
{
    // offset + 1 <= text size < 2^offsetBits_, and offsetBits_ < 64: no
    // text reaches 2^63 bytes.
    return (hash >> offsetBits_ << offsetBits_) | (std::uint64_t{offset} + 1);
}

std::size_t WrittenLines::Home(std::uint64_t slot) const
{
    // The hash bits of the slot, so that growing needs no line hashed again.
    return static_cast<std::size_t>(slot >> offsetBits_) & (slots_.size() - 1);
}

bool WrittenLines::LineIs(std::size_t offset, std::string_view line) const
{
    const std::size_t n = line.size();
    if (text_.size() - offset < n || std::memcmp(text_.data() + offset, line.data(), n) != 0) return false;
    // The line there ends right after those bytes: at the text's end, or at
    // an LF (with no CR before it, which the line would lose), or at a CR LF.
    const std::size_t after = offset + n;
    if (after == text_.size()) return true;
    if (text_[after] == '\n') return n == 0 || text_[after - 1] != '\r';
    return text_[after] == '\r' && after + 1 < text_.size() && text_[after + 1] == '\n';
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
    if (used_ == 0) {
        std::size_t size = slots_.size();
        while (size / 2 < lines) size *= 2;
        if (size != slots_.size()) slots_.assign(size, 0);
        return;
    }
    while (slots_.size() / 2 < used_ + lines) Grow();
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

WrittenShards::WrittenShards(std::string_view text, std::size_t shards)
{
    shards_.reserve(shards);
    for (std::size_t k = 0; k < shards; ++k) shards_.emplace_back(text);
}

void WrittenLines::Fetch(std::uint64_t hash) const { __builtin_prefetch(&slots_[Home(Slot(hash, 0))]); }

bool WrittenLines::Insert(std::uint64_t hash, std::string_view line)
{
    const std::uint64_t slot = Slot(hash, static_cast<std::size_t>(line.data() - text_.data()));
    const std::uint64_t tagMask = ~std::uint64_t{0} << offsetBits_;
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = Home(slot);
    for (; slots_[at] != 0; at = (at + 1) & mask) {
        const std::uint64_t other = slots_[at];
        if (((other ^ slot) & tagMask) == 0 && LineIs(static_cast<std::size_t>((other & ~tagMask) - 1), line)) {
            return false;
        }
    }
    slots_[at] = slot;
    // At most half full, so that a probe ends soon.
    if (2 * ++used_ > slots_.size()) Grow();
    return true;
}

}  // namespace vowlix::search
