// The search's pass over whole blocks of a box's text, where BlockMasks
// runs. Every verdict comes from the block's masks: a character has the
// class of the one before it (blanks and the second bytes of two-byte
// characters skipped) where the runs of skipped bytes, filled by one
// addition, show it; a line holds such a character, or a byte that needs
// the careful reading, where one more addition carries the marks of each
// line to its LF. Line ends cost no branch per byte; rule 1's totals cost a
// population count per line and set, and a line that no wanted run can
// pass is never written. SetBatch reads the lines it writes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "puzzle/block_masks.h"

namespace vowlix {

// What a pass works out, one bit per set of the batch (below
// BlockMaskTables::kSets): rule 1's totals and rule 2's outcomes.
struct BlockPassSets {
    const BlockMaskTables* tables;
    std::uint32_t totals;
    std::uint32_t alternates;
    // No set has a member from U+0080 to U+07FF: a two-byte character that
    // NFC leaves alone is then read in the pass, a non-member of every set.
    bool twoByteChars;
    // Null: every line is written. Else only the lines that may pass a
    // wanted run: rule 2 for a set of `alternates`, a total equal to
    // references[s] for a set s of `totals`, or a careful line.
    const std::int32_t* references;
};

// What one block leaves for the next: the line it ends inside.
struct BlockCarry {
    explicit BlockCarry(const unsigned char* start) : lineStart(start) {}
    const unsigned char* lineStart;  // of the line in progress
    std::size_t lines = 0;           // ended before it
    // Bit 0 set: before the next block (skipped bytes skipped, within the
    // line) stands a character, a member of set s.
    std::uint32_t charBefore = 0;
    std::array<std::uint32_t, BlockMaskTables::kSets> memberBefore{};
    std::uint32_t leadBefore = 0;                               // the last byte read is a lead
    std::array<std::int32_t, BlockMaskTables::kSets> counts{};  // the line so far
    std::uint32_t failed = 0;                                   // one bit per set
    bool careful = false;
};

// A line that ends in the block. `careful`: it holds a CR or a byte from
// 0x80 up that the pass does not read, and must be read again the careful
// way; else `counts` (the sets of `totals`) and `failed` (bit per set of
// `alternates`: rule 2 fails) are its outcome.
struct BlockLine {
    const unsigned char* start;
    const unsigned char* end;  // its LF
    std::size_t index;         // in the text, from 0
    std::uint32_t failed;
    bool careful;
    std::array<std::int32_t, BlockMaskTables::kSets> counts;
};

// Room for the lines of a few dozen blocks: one call reads many blocks, and
// its lines stay in the first-level cache for the reader.
inline constexpr unsigned kBlockLines = 256;

// Reads the blocks of kBlockBytes from `p` on, the line in progress in
// `carry`, as long as a whole block is left before `last` (one past an LF)
// and its lines would fit in `lines`; `p` ends at the first block not read.
// Writes the lines that end in the blocks (all, or those that may pass)
// into `lines`, in order, and returns their number. Runs only where
// HaveBlockMasks() holds.
unsigned BlockPass(const unsigned char*& p, const unsigned char* last, const BlockPassSets& sets, BlockCarry& carry,
                   std::array<BlockLine, kBlockLines>& lines);

}  // namespace vowlix
