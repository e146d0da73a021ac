// Bit masks of a block of text, one machine word of bits per mask (64 bytes
// a block on 64-bit x86, 32 on 32-bit x86), made with vector instructions
// (SSSE3, checked at run time). For each letter set of a batch one bit per
// byte that is a member (a-z read as A-Z), and one bit per blank, per line
// break, per byte of a two-byte UTF-8 character (its lead, its second byte,
// and leads from 0xCC up, whose characters NFC may change) and per byte that
// needs the careful reading (a CR, or any other byte from 0x80 up). The
// search's block pass (BlockPass) runs on them; without them SetBatch reads
// byte by byte.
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

// The masks after the sets': blanks, LFs, CRs and bytes from 0x80 up that are
// not below, bytes 0x80-0xBF, bytes 0xC2-0xDF (leads of two-byte
// characters), and bytes 0xCC-0xDF.
enum BlockMask : unsigned {
    kBlankBits = BlockMaskTables::kSets,
    kBreakBits,
    kCarefulBits,
    kFollowerBits,
    kLeadBits,
    kCheckedLeadBits,
    kBlockMasks
};

// Both are built where VOWLIX_BLOCK_MASKS is defined.
// True when this processor runs BlockMasks, and has the population count
// instruction that the block pass uses.
bool HaveBlockMasks();
// masks[0 .. sets - 1]: the members of each set; then the masks of
// BlockMask. Bit i stands for block[i].
void BlockMasks(const unsigned char* block, const BlockMaskTables& tables, unsigned sets,
                BlockBits (&masks)[kBlockMasks]);

// The instructions BlockMasks may work with; it takes the widest this
// processor has. The tests hold each one the build and processor run to the
// same masks.
enum class MaskInstructions { kSsse3, kAvx2, kAvx512 };
bool RunsMaskInstructions(MaskInstructions instructions);
void BlockMasksWith(MaskInstructions instructions, const unsigned char* block, const BlockMaskTables& tables,
                    unsigned sets, BlockBits (&masks)[kBlockMasks]);

}  // namespace vowlix
