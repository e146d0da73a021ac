// Bit masks of a 64-byte block of text, made with vector instructions
// (SSSE3, checked at run time) on 64-bit x86 only: the block pass that reads
// them works on 64-bit words, which 32-bit machines handle more slowly than
// the byte-by-byte pass. For each letter set of a batch one bit per byte
// that is a member (a-z read as A-Z), and one bit per blank, per line break
// and per byte that needs the careful reading (a CR, or a byte from 0x80
// up). The search's block pass (SetBatch) runs on them; without them it
// reads byte by byte.
#pragma once

#include <cstdint>

namespace vowlix {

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
void BlockMasks(const unsigned char* block, const BlockMaskTables& tables, unsigned sets, std::uint64_t (&masks)[8]);

}  // namespace vowlix
