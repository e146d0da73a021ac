// The block masks: every set of instructions this build and processor run
// gives the masks a byte-by-byte reading of the block gives.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "puzzle/block_masks.h"

namespace vowlix {
namespace {

// Bit i of each mask, read byte by byte: what BlockMasks states.
void PlainMasks(const unsigned char* block, const BlockMaskTables& tables, unsigned sets,
                BlockBits (&masks)[kBlockMasks])
{
    for (BlockBits& m : masks) m = 0;
    for (unsigned i = 0; i < kBlockBytes; ++i) {
        const unsigned b = block[i];
        const unsigned upper = b >= 'a' && b <= 'z' ? b - 0x20 : b;
        const BlockBits bit = BlockBits{1} << i;
        for (unsigned s = 0; s < sets; ++s) {
            if (upper < 0x80 && ((tables.bitmap[s][upper & 0x0F] >> (upper >> 4)) & 1) != 0) masks[s] |= bit;
        }
        if (b == ' ') masks[kBlankBits] |= bit;
        if (b == '\n') masks[kBreakBits] |= bit;
        const bool follower = b >= 0x80 && b <= 0xBF;
        const bool lead = b >= 0xC2 && b <= 0xDF;
        if (b == '\r' || (b >= 0x80 && !follower && !lead)) masks[kCarefulBits] |= bit;
        if (follower) masks[kFollowerBits] |= bit;
        if (lead) masks[kLeadBits] |= bit;
        if (b >= 0xCC && b <= 0xDF) masks[kCheckedLeadBits] |= bit;
    }
}

TEST(BlockMasks, EveryInstructionSetGivesTheBytesMasks)
{
    BlockMaskTables tables;
    const std::string_view members[BlockMaskTables::kSets] = {"AEIOU", "AEIOUY", "0-'~", "", "BCDFGHJKLMNPQRSTVWXZ\t"};
    for (unsigned s = 0; s < BlockMaskTables::kSets; ++s) {
        for (const char c : members[s]) {
            const auto b = static_cast<unsigned char>(c);
            tables.bitmap[s][b & 0x0F] |= static_cast<std::uint8_t>(1u << (b >> 4));
        }
    }
    // Blocks of ASCII only and with bytes of every value.
    std::minstd_rand random(20270104);
    int ran = 0;
    for (const MaskInstructions instructions :
         {MaskInstructions::kSsse3, MaskInstructions::kAvx2, MaskInstructions::kAvx512}) {
        if (!RunsMaskInstructions(instructions)) continue;
        ++ran;
        for (int round = 0; round < 2000; ++round) {
            unsigned char block[kBlockBytes];
            const unsigned top = round % 2 == 0 ? 0x80 : 0x100;
            for (unsigned char& b : block) b = static_cast<unsigned char>(random() % top);
            for (unsigned sets = 0; sets <= BlockMaskTables::kSets; sets += 5 - (round % 3)) {
                BlockBits expected[kBlockMasks];
                BlockBits masks[kBlockMasks];
                PlainMasks(block, tables, sets, expected);
                BlockMasksWith(instructions, block, tables, sets, masks);
                for (unsigned m = 0; m < kBlockMasks; ++m) {
                    if (m >= sets && m < BlockMaskTables::kSets) continue;  // not asked for
                    EXPECT_EQ(masks[m], expected[m])
                        << "instructions " << static_cast<int>(instructions) << ", mask " << m;
                }
            }
        }
    }
    EXPECT_EQ(ran > 0, HaveBlockMasks());
}

}  // namespace
}  // namespace vowlix
