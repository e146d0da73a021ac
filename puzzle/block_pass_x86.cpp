// BlockPass on x86, where BlockMasks and the population count instruction
// (vouched for by HaveBlockMasks) are.
#include "puzzle/block_pass.h"

#include <bit>

#include "puzzle/nfc_inert.h"

namespace vowlix {
namespace {

constexpr unsigned kBits = kBlockBytes;

// The n lowest bits set: Below(3) is 0b111. A shift by the full width is undefined, so n == kBits,
// a part that runs to the block's end, is handled apart.
BlockBits Below(unsigned n) { return n >= kBits ? ~BlockBits{0} : (BlockBits{1} << n) - 1; }

BlockBits Top(BlockBits bits) { return bits >> (kBits - 1); }

// `set` and the runs of `skipped` that follow one of its bits; `before`
// (0 or 1): the bit before bit 0 is one of those. An addition carries each
// run's first bit to its end, clearing the run.
BlockBits Filled(BlockBits set, BlockBits skipped, BlockBits before)
{
    const BlockBits firsts = ((set << 1) | before) & skipped;
    return set | (skipped & ~(skipped + firsts));
}

// The bits of `ends` whose line holds a bit of `marks` (none at an end):
// added to the bits between the ends, a line's marks carry into its end.
// `open`: the line in progress holds one, before the block and after it.
BlockBits MarkedEnds(BlockBits marks, BlockBits ends, bool& open)
{
    const BlockBits between = ~ends;
    const BlockBits sum = between + marks;
    BlockBits marked = sum & ends;
    if (open) marked |= ends & (~ends + 1);
    open = sum < between || (open && ends == 0);
    return marked;
}

// Marks a lead from 0xCC up whose character NFC may change, or that is not
// followed by a second byte (the masks mark that one already).
BlockBits ChangingLeads(const unsigned char* block, BlockBits leads)
{
    BlockBits marks = 0;
    for (; leads != 0; leads &= leads - 1) {
        const auto i = static_cast<unsigned>(std::countr_zero(leads));
        // A lead is never a block's last byte before the text's last LF,
        // so block[i + 1] is in the text.
        const std::uint32_t c = (std::uint32_t{block[i] & 0x1Fu} << 6) | (block[i + 1] & 0x3Fu);
        if (!IsNfcInert(c)) marks |= BlockBits{1} << i;
    }
    return marks;
}

}  // namespace

__attribute__((target("popcnt"))) unsigned BlockPass(const unsigned char*& next, const unsigned char* last,
                                                     const BlockPassSets& given, BlockCarry& carried,
                                                     std::array<BlockLine, kBlockLines>& lines)
{
    // The state in locals, which can stay in registers: the lines written
    // might alias what the references point to.
    const unsigned char* p = next;
    BlockCarry carry = carried;
    const BlockPassSets sets = given;
    const bool every = sets.references == nullptr;
    std::array<std::int32_t, BlockMaskTables::kSets> references{};
    for (std::uint32_t bits = every ? 0 : sets.totals; bits != 0; bits &= bits - 1) {
        const auto s = static_cast<unsigned>(std::countr_zero(bits));
        references[s] = sets.references[s];
    }
    const auto maskedSets = static_cast<unsigned>(32 - std::countl_zero(sets.totals | sets.alternates));
    unsigned written = 0;
    for (; last - p >= std::ptrdiff_t{kBits} && written <= kBlockLines - kBits; p += kBits) {
        BlockBits mask[kBlockMasks];
        BlockMasks(p, *sets.tables, maskedSets, mask);
        const BlockBits ends = mask[kBreakBits];
        BlockBits followers = mask[kFollowerBits];
        BlockBits suspect = mask[kCarefulBits];
        if (sets.twoByteChars) {
            // A lead and a second byte go together, or the line is read the
            // careful way.
            const BlockBits leads = mask[kLeadBits];
            const BlockBits led = (leads << 1) | carry.leadBefore;
            carry.leadBefore = static_cast<std::uint32_t>(Top(leads));
            suspect |= (followers ^ led) | ChangingLeads(p, mask[kCheckedLeadBits]);
        } else {
            suspect |= followers | mask[kLeadBits];
            followers = 0;
        }
        const BlockBits skipped = mask[kBlankBits] | followers;
        const BlockBits carefulEnds = MarkedEnds(suspect & ~ends, ends, carry.careful) | (suspect & ends);

        // Bit e of failedEnds[s]: the line that ends at e fails rule 2. A
        // character meets the one before it where one is: a non-member
        // where that one was not a member.
        const BlockBits charRuns = Filled(~(skipped | ends), skipped, carry.charBefore);
        const BlockBits charBefore = (charRuns << 1) | carry.charBefore;
        carry.charBefore = static_cast<std::uint32_t>(Top(charRuns));
        BlockBits failedEnds[BlockMaskTables::kSets] = {};
        BlockBits passEnds = 0;
        for (std::uint32_t bits = sets.alternates; bits != 0; bits &= bits - 1) {
            const auto s = static_cast<unsigned>(std::countr_zero(bits));
            const BlockBits members = mask[s];
            const BlockBits others = ~(members | skipped | ends);
            const BlockBits memberRuns = Filled(members, skipped, carry.memberBefore[s]);
            const BlockBits memberBefore = (memberRuns << 1) | carry.memberBefore[s];
            const BlockBits same = (members & memberBefore) | (others & charBefore & ~memberBefore);
            carry.memberBefore[s] = static_cast<std::uint32_t>(Top(memberRuns));
            bool failed = ((carry.failed >> s) & 1) != 0;
            failedEnds[s] = MarkedEnds(same, ends, failed);
            carry.failed = (carry.failed & ~(1u << s)) | (std::uint32_t{failed} << s);
            passEnds |= ends & ~failedEnds[s];
        }

        // Each line's totals, where they are asked for: the members below
        // its end less those below the end before (an LF is never a
        // member), kept by the bit of its end; `matched`: the lines whose
        // total is a reference.
        BlockBits taken = every ? ends : carefulEnds | passEnds;
        std::int32_t totals[kBits][BlockMaskTables::kSets];
        if (sets.totals != 0) {
            std::array<std::int32_t, BlockMaskTables::kSets> before{};
            for (std::uint32_t bits = sets.totals; bits != 0; bits &= bits - 1) {
                const auto s = static_cast<unsigned>(std::countr_zero(bits));
                before[s] = -carry.counts[s];
            }
            BlockBits matched = 0;
            for (BlockBits rest = ends; rest != 0; rest &= rest - 1) {
                const BlockBits below = (rest & (~rest + 1)) - 1;
                const auto end = static_cast<unsigned>(std::countr_zero(rest));
                bool match = false;
                for (std::uint32_t bits = sets.totals; bits != 0; bits &= bits - 1) {
                    const auto s = static_cast<unsigned>(std::countr_zero(bits));
                    const auto members = static_cast<std::int32_t>(std::popcount(mask[s] & below));
                    const std::int32_t count = members - before[s];
                    totals[end][s] = count;
                    match |= !every && count == references[s];
                    before[s] = members;
                }
                matched |= BlockBits{match} << end;
            }
            taken |= matched;
            for (std::uint32_t bits = sets.totals; bits != 0; bits &= bits - 1) {
                const auto s = static_cast<unsigned>(std::countr_zero(bits));
                carry.counts[s] = static_cast<std::int32_t>(std::popcount(mask[s])) - before[s];
            }
        }
        for (BlockBits bits = taken; bits != 0; bits &= bits - 1) {
            const auto end = static_cast<unsigned>(std::countr_zero(bits));
            const BlockBits before = ends & Below(end);
            BlockLine& line = lines[written++];
            line.start = before != 0 ? p + (kBits - static_cast<unsigned>(std::countl_zero(before))) : carry.lineStart;
            line.end = p + end;
            line.index = carry.lines + static_cast<std::size_t>(std::popcount(before));
            line.careful = ((carefulEnds >> end) & 1) != 0;
            // Every set's bit, those not worked out 0: no loop over the sets.
            std::uint32_t failed = 0;
            for (unsigned s = 0; s < BlockMaskTables::kSets; ++s) {
                failed |= static_cast<std::uint32_t>((failedEnds[s] >> end) & 1) << s;
            }
            line.failed = failed;
            for (std::uint32_t bits = sets.totals; bits != 0; bits &= bits - 1) {
                const auto s = static_cast<unsigned>(std::countr_zero(bits));
                line.counts[s] = totals[end][s];
            }
        }
        if (ends != 0) carry.lineStart = p + (kBits - static_cast<unsigned>(std::countl_zero(ends)));
        carry.lines += static_cast<std::size_t>(std::popcount(ends));
    }
    next = p;
    carried = carry;
    return written;
}

}  // namespace vowlix
