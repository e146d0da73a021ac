// The search's pass over whole blocks of a box's text, where BlockMasks
// runs: from a block's masks, a few shifts per set mark each character that
// has the same class as the one before it (blanks skipped), and each line's
// outcome is a population count and a test per set. Line ends cost no
// branch per byte. SetBatch's byte pass reads the outcomes it writes.
//
// Its gain over the byte pass alone, natively on x86-64 (bench/puzzle's
// P2/Search over 10^6 phrases, the core built with and without the masks,
// medians of five runs side by side): 1.3x on realistic phrases and 1.6x on
// non-qualifying ones for the sample search, whose right column is read for
// one run; 1.05x and 1.2x when all four runs read it. Under Wine, with the
// 32-byte blocks of the 32-bit build (puzzle_cross_bench, realistic
// phrases, three alternations of the two builds): 1.25x for the sample
// search, 1.05x for all four runs.
#pragma once

#include <array>
#include <cstdint>

#include "puzzle/block_masks.h"

namespace vowlix {

// The sets a pass works out, one bit per set of the batch (below
// BlockMaskTables::kSets): rule 1's totals and rule 2's outcomes.
struct BlockPassSets {
    const BlockMaskTables* tables;
    std::uint32_t totals;
    std::uint32_t alternates;
};

// What one block leaves for the next: the line it ends inside.
struct BlockCarry {
    std::array<BlockBits, BlockMaskTables::kSets> previousMembers{};
    std::array<BlockBits, BlockMaskTables::kSets> previousOthers{};
    BlockBits previousBlanks = 0;
    std::array<std::int32_t, BlockMaskTables::kSets> counts{};  // the line so far
    std::uint32_t failed = 0;                                   // one bit per set
    bool careful = false;
};

// A line that ends in the block. `careful`: it holds a CR, a byte from 0x80
// up, or two blanks side by side, and must be read again the careful way;
// else `counts` (the sets of `totals`) and `failed` (bit per set of
// `alternates`: rule 2 fails) are its outcome.
struct BlockLine {
    const unsigned char* end;  // its LF
    std::uint32_t failed;
    bool careful;
    std::array<std::int32_t, BlockMaskTables::kSets> counts;
};

// Room for the lines of a few dozen blocks: one call reads many blocks, and
// its lines stay in the first-level cache for the reader.
inline constexpr unsigned kBlockLines = 128;

// Reads the blocks of kBlockBytes from `p` on, the line in progress in
// `carry`, as long as a whole block is left before `last` and its lines
// would fit in `lines`; `p` ends at the first block not read. Writes the
// lines that end in the blocks into `lines`, in order, and returns their
// number. Runs only where HaveBlockMasks() holds.
unsigned BlockPass(const unsigned char*& p, const unsigned char* last, const BlockPassSets& sets, BlockCarry& carry,
                   std::array<BlockLine, kBlockLines>& lines);

}  // namespace vowlix
