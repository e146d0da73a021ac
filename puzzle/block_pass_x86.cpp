// BlockPass on x86, where BlockMasks and the population count instruction
// (vouched for by HaveBlockMasks) are.
#include "puzzle/block_pass.h"

#include <bit>
#include <cstddef>

namespace vowlix {
namespace {

constexpr unsigned kBits = kBlockBytes;

// The n lowest bits set: Below(3) is 0b111. A shift by the full width is undefined, so n == kBits,
// a part that runs to the block's end, is handled apart.
BlockBits Below(unsigned n) { return n >= kBits ? ~BlockBits{0} : (BlockBits{1} << n) - 1; }

}  // namespace

__attribute__((target("popcnt"))) unsigned BlockPass(const unsigned char*& p, const unsigned char* last,
                                                     const BlockPassSets& sets, BlockCarry& carry,
                                                     std::array<BlockLine, kBlockLines>& lines)
{
    // One more than the highest set asked for, since BlockMasks fills sets from 0 up: bits 0b101
    // give 3, no bits give 0.
    const auto maskedSets = static_cast<unsigned>(32 - std::countl_zero(sets.totals | sets.alternates));
    // The carry in locals, which can stay in registers.
    BlockBits previousBlanks = carry.previousBlanks;
    std::uint32_t failed = carry.failed;
    bool careful = carry.careful;
    unsigned ended = 0;
    // A block of nothing but LFs ends kBits lines, so one is begun only while that many places are
    // free: with 64, at most 64 used before it and 128 after.
    for (; last - p >= std::ptrdiff_t{kBits} && ended <= kBlockLines - kBits; p += kBits) {
        BlockBits mask[8];
        BlockMasks(p, *sets.tables, maskedSets, mask);
        const BlockBits blanks = mask[kBlankBits];
        const BlockBits breaks = mask[kBreakBits];
        const BlockBits blanksBefore = (blanks << 1) | (previousBlanks >> (kBits - 1));
        // The look back below skips a single blank only, so a second blank in a row sends the line
        // to the careful reading.
        const BlockBits suspect = mask[kCarefulBits] | (blanks & blanksBefore);
        // Bit i of same[s]: character i has the class of the one before it.
        BlockBits same[BlockMaskTables::kSets];
        for (std::uint32_t bits = sets.alternates; bits != 0; bits &= bits - 1) {
            const auto s = static_cast<unsigned>(std::countr_zero(bits));
            const BlockBits members = mask[s];
            // A break is in neither class, so the first character of a line never matches the end
            // of the line before.
            const BlockBits others = ~(members | blanks | breaks);
            const BlockBits members1 = (members << 1) | (carry.previousMembers[s] >> (kBits - 1));
            const BlockBits others1 = (others << 1) | (carry.previousOthers[s] >> (kBits - 1));
            const BlockBits members2 = (members << 2) | (carry.previousMembers[s] >> (kBits - 2));
            const BlockBits others2 = (others << 2) | (carry.previousOthers[s] >> (kBits - 2));
            // Either the neighbour has the same class, or a blank lies between and the character
            // two back has it: in "A E" with both members, bit 2 is set through members2.
            same[s] = (members & members1) | (others & others1) |
                (((members & members2) | (others & others2)) & blanksBefore);
            carry.previousMembers[s] = members;
            carry.previousOthers[s] = others;
        }
        previousBlanks = blanks;
        unsigned from = 0;  // the first bit of the current line in this block
        // One turn per break, then a last one with `ends` at 0 that adds the unfinished line's
        // part to the carry and writes no line.
        for (BlockBits ends = breaks;; ends &= ends - 1) {
            const unsigned end = ends != 0 ? static_cast<unsigned>(std::countr_zero(ends)) : kBits;
            // The LF itself is left out; after an LF in the block's last byte the part is empty.
            const BlockBits part = Below(end) & ~Below(from);
            for (std::uint32_t bits = sets.totals; bits != 0; bits &= bits - 1) {
                const auto s = static_cast<unsigned>(std::countr_zero(bits));
                carry.counts[s] += std::popcount(mask[s] & part);
            }
            for (std::uint32_t bits = sets.alternates; bits != 0; bits &= bits - 1) {
                const auto s = static_cast<unsigned>(std::countr_zero(bits));
                if ((same[s] & part) != 0) failed |= 1u << s;
            }
            careful = careful || (suspect & part) != 0;
            if (ends == 0) break;
            BlockLine& line = lines[ended++];
            line.end = p + end;
            line.failed = failed;
            line.careful = careful;
            // Only the sets of `totals` are written; the other counts keep what an earlier use of
            // the place left.
            for (std::uint32_t bits = sets.totals; bits != 0; bits &= bits - 1) {
                const auto s = static_cast<unsigned>(std::countr_zero(bits));
                line.counts[s] = carry.counts[s];
                carry.counts[s] = 0;
            }
            failed = 0;
            careful = false;
            from = end + 1;
        }
    }
    // The counts and previous classes were updated in `carry` directly; only these locals must go
    // back.
    carry.previousBlanks = previousBlanks;
    carry.failed = failed;
    carry.careful = careful;
    return ended;
}

}  // namespace vowlix
