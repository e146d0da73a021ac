// Bit masks of a block of text, one machine word of bits per mask (64 bytes
// a block on 64-bit x86, 32 on 32-bit x86), made with vector instructions
// (SSSE3, checked at run time). For each letter set of a batch one bit per
// byte that is a member (a-z read as A-Z), and one bit per blank, per line
// break and per byte that needs the careful reading (a CR, or a byte from
// 0x80 up). The search's block pass (BlockPass) runs on them; without them
// SetBatch reads byte by byte.
#pragma once

#include <cstdint>
#include <type_traits>

namespace vowlix {

// A mask: a native register, so that the block pass's shifts and counts are
// single instructions.
using BlockBits = std::conditional_t<(sizeof(void*) >= 8), std::uint64_t, std::uint32_t>;
inline constexpr unsigned kBlockBytes = 8 * sizeof(BlockBits);

struct BlockMaskTables {
    static constexpr unsigned kSets = 5;
    // For each set, by low nibble of an ASCII byte: bit h is set when the
    // byte h * 16 + low is a member.
    alignas(16) std::uint8_t bitmap[kSets][16] = {};
};

enum BlockMask : unsigned { kBlankBits = 5, kBreakBits = 6, kCarefulBits = 7 };

// Both are built where VOWLIX_BLOCK_MASKS is defined.
// True when this processor runs BlockMasks, and has the population count
// instruction that the block pass uses.
bool HaveBlockMasks();
// masks[0 .. sets - 1]: the members of each set; masks[kBlankBits],
// masks[kBreakBits], masks[kCarefulBits]. Bit i stands for block[i].
void BlockMasks(const unsigned char* block, const BlockMaskTables& tables, unsigned sets, BlockBits (&masks)[8]);

}  // namespace vowlix
