// BlockMasks with SSSE3, 16 bytes at a time, or where the processor has
// them with AVX2, 32 at a time, or AVX-512BW, a whole block at once straight
// into mask registers (those two on 64-bit builds off Windows, where the
// compilers keep the stack aligned for their registers): a set's membership
// looked up with two byte shuffles (its bitmap by low nibble, the bit by
// high nibble).
#include "puzzle/block_masks.h"

#include <cstdint>
#include <initializer_list>

#if defined(__x86_64__) && !defined(_WIN32)
#define VOWLIX_BLOCK_MASKS_AVX2 1
#include <immintrin.h>
#else
#include <tmmintrin.h>
#endif

namespace vowlix {

namespace {

using MasksFunction = void (*)(const unsigned char*, const BlockMaskTables&, unsigned, BlockBits (&)[kBlockMasks]);

__attribute__((target("ssse3"))) void MasksSsse3(const unsigned char* block, const BlockMaskTables& tables,
                                                 unsigned sets, BlockBits (&masks)[kBlockMasks])
{
    // Each part's bits go in at their place; the first part's replace
    // what the masks held (clearing them first costs more than a block).
    const auto put = [&masks](unsigned mask, unsigned part, unsigned bits) {
        masks[mask] = (part == 0 ? 0 : masks[mask]) | BlockBits{bits} << (16 * part);
    };
    const __m128i lowNibble = _mm_set1_epi8(0x0F);
    const __m128i highBits = _mm_setr_epi8(1, 2, 4, 8, 16, 32, 64, -128, 0, 0, 0, 0, 0, 0, 0, 0);
    const __m128i zero = _mm_setzero_si128();
    for (unsigned part = 0; part < kBlockBytes / 16; ++part) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * part));
        // a-z to A-Z: bytes from 'a' to 'z' lose 0x20. Signed compares
        // leave bytes from 0x80 up alone.
        const __m128i lower =
            _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8('a' - 1)), _mm_cmplt_epi8(bytes, _mm_set1_epi8('z' + 1)));
        const __m128i upper = _mm_sub_epi8(bytes, _mm_and_si128(lower, _mm_set1_epi8(0x20)));
        const __m128i low = _mm_and_si128(upper, lowNibble);
        // The high nibble's bit; 0 for bytes from 0x80 up (their shuffle
        // index has its top bit set, or reaches the zero half).
        const __m128i bit = _mm_shuffle_epi8(highBits, _mm_and_si128(_mm_srli_epi16(upper, 4), lowNibble));
        for (unsigned s = 0; s < sets; ++s) {
            const __m128i map = _mm_load_si128(reinterpret_cast<const __m128i*>(tables.bitmap[s]));
            const __m128i hit = _mm_and_si128(_mm_shuffle_epi8(map, low), bit);
            put(s, part, ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(hit, zero))) & 0xFFFFu);
        }
        const __m128i returns = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r'));
        put(kBlankBits, part, static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(' ')))));
        put(kBreakBits, part, static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')))));
        if (_mm_movemask_epi8(bytes) == 0) {
            put(kCarefulBits, part, static_cast<unsigned>(_mm_movemask_epi8(returns)));
            for (const unsigned mask : {kFollowerBits, kLeadBits, kCheckedLeadBits}) put(mask, part, 0);
            continue;
        }
        // Bytes from 0x80 up, as signed bytes from -128 up: 0x80-0xBF are
        // below -64, 0xC2-0xDF from -62 to -33, 0xCC-0xDF from -52.
        const __m128i followers = _mm_cmplt_epi8(bytes, _mm_set1_epi8(-64));
        const __m128i belowE0 = _mm_cmplt_epi8(bytes, _mm_set1_epi8(-32));
        const __m128i leads = _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8(-63)), belowE0);
        const __m128i checked = _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8(-53)), belowE0);
        const __m128i others = _mm_andnot_si128(_mm_or_si128(followers, leads), _mm_cmplt_epi8(bytes, zero));
        put(kCarefulBits, part, static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(returns, others))));
        put(kFollowerBits, part, static_cast<unsigned>(_mm_movemask_epi8(followers)));
        put(kLeadBits, part, static_cast<unsigned>(_mm_movemask_epi8(leads)));
        put(kCheckedLeadBits, part, static_cast<unsigned>(_mm_movemask_epi8(checked)));
    }
}

#if defined(VOWLIX_BLOCK_MASKS_AVX2)
__attribute__((target("avx2"))) inline BlockBits Bits(__m256i v)
{
    return BlockBits{static_cast<std::uint32_t>(_mm256_movemask_epi8(v))};
}

// The same as MasksSsse3, on both halves of a 32-byte register at once.
__attribute__((target("avx2"))) void MasksAvx2(const unsigned char* block, const BlockMaskTables& tables, unsigned sets,
                                               BlockBits (&masks)[kBlockMasks])
{
    const auto put = [&masks](unsigned mask, unsigned part, BlockBits bits) {
        masks[mask] = (part == 0 ? 0 : masks[mask]) | bits << (32 * part);
    };
    const __m256i lowNibble = _mm256_set1_epi8(0x0F);
    const __m256i highBits =
        _mm256_broadcastsi128_si256(_mm_setr_epi8(1, 2, 4, 8, 16, 32, 64, -128, 0, 0, 0, 0, 0, 0, 0, 0));
    const __m256i zero = _mm256_setzero_si256();
    for (unsigned part = 0; part < kBlockBytes / 32; ++part) {
        const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(block + 32 * part));
        const __m256i lower = _mm256_and_si256(_mm256_cmpgt_epi8(bytes, _mm256_set1_epi8('a' - 1)),
                                               _mm256_cmpgt_epi8(_mm256_set1_epi8('z' + 1), bytes));
        const __m256i upper = _mm256_sub_epi8(bytes, _mm256_and_si256(lower, _mm256_set1_epi8(0x20)));
        const __m256i low = _mm256_and_si256(upper, lowNibble);
        const __m256i bit = _mm256_shuffle_epi8(highBits, _mm256_and_si256(_mm256_srli_epi16(upper, 4), lowNibble));
        for (unsigned s = 0; s < sets; ++s) {
            const __m256i map =
                _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(tables.bitmap[s])));
            const __m256i hit = _mm256_and_si256(_mm256_shuffle_epi8(map, low), bit);
            put(s, part, ~Bits(_mm256_cmpeq_epi8(hit, zero)) & 0xFFFFFFFFu);
        }
        const __m256i returns = _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('\r'));
        put(kBlankBits, part, Bits(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(' '))));
        put(kBreakBits, part, Bits(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('\n'))));
        if (_mm256_movemask_epi8(bytes) == 0) {
            put(kCarefulBits, part, Bits(returns));
            for (const unsigned mask : {kFollowerBits, kLeadBits, kCheckedLeadBits}) put(mask, part, 0);
            continue;
        }
        const __m256i followers = _mm256_cmpgt_epi8(_mm256_set1_epi8(-64), bytes);
        const __m256i belowE0 = _mm256_cmpgt_epi8(_mm256_set1_epi8(-32), bytes);
        const __m256i leads = _mm256_and_si256(_mm256_cmpgt_epi8(bytes, _mm256_set1_epi8(-63)), belowE0);
        const __m256i checked = _mm256_and_si256(_mm256_cmpgt_epi8(bytes, _mm256_set1_epi8(-53)), belowE0);
        const __m256i others = _mm256_andnot_si256(_mm256_or_si256(followers, leads), _mm256_cmpgt_epi8(zero, bytes));
        put(kCarefulBits, part, Bits(_mm256_or_si256(returns, others)));
        put(kFollowerBits, part, Bits(followers));
        put(kLeadBits, part, Bits(leads));
        put(kCheckedLeadBits, part, Bits(checked));
    }
}

// The same with AVX-512BW: one register holds the block, and each compare
// gives its mask.
__attribute__((target("avx512bw"))) void MasksAvx512(const unsigned char* block, const BlockMaskTables& tables,
                                                     unsigned sets, BlockBits (&masks)[kBlockMasks])
{
    static_assert(kBlockBytes == 64);
    const __m512i lowNibble = _mm512_set1_epi8(0x0F);
    // Zero-masked broadcasts: GCC's plain one reads an unset register.
    const __m512i highBits =
        _mm512_maskz_broadcast_i32x4(0xFFFF, _mm_setr_epi8(1, 2, 4, 8, 16, 32, 64, -128, 0, 0, 0, 0, 0, 0, 0, 0));
    const __m512i bytes = _mm512_loadu_si512(block);
    const __mmask64 lower = _mm512_cmpgt_epi8_mask(bytes, _mm512_set1_epi8('a' - 1)) &
        _mm512_cmplt_epi8_mask(bytes, _mm512_set1_epi8('z' + 1));
    const __m512i upper = _mm512_mask_sub_epi8(bytes, lower, bytes, _mm512_set1_epi8(0x20));
    const __m512i low = _mm512_and_si512(upper, lowNibble);
    const __m512i bit = _mm512_shuffle_epi8(highBits, _mm512_and_si512(_mm512_srli_epi16(upper, 4), lowNibble));
    for (unsigned s = 0; s < sets; ++s) {
        const __m512i map =
            _mm512_maskz_broadcast_i32x4(0xFFFF, _mm_load_si128(reinterpret_cast<const __m128i*>(tables.bitmap[s])));
        masks[s] = _mm512_test_epi8_mask(_mm512_shuffle_epi8(map, low), bit);
    }
    const __mmask64 returns = _mm512_cmpeq_epi8_mask(bytes, _mm512_set1_epi8('\r'));
    masks[kBlankBits] = _mm512_cmpeq_epi8_mask(bytes, _mm512_set1_epi8(' '));
    masks[kBreakBits] = _mm512_cmpeq_epi8_mask(bytes, _mm512_set1_epi8('\n'));
    const __mmask64 high = _mm512_movepi8_mask(bytes);
    if (high == 0) {
        masks[kCarefulBits] = returns;
        masks[kFollowerBits] = masks[kLeadBits] = masks[kCheckedLeadBits] = 0;
        return;
    }
    const __mmask64 followers = _mm512_cmplt_epi8_mask(bytes, _mm512_set1_epi8(-64));
    const __mmask64 belowE0 = _mm512_cmplt_epi8_mask(bytes, _mm512_set1_epi8(-32));
    const __mmask64 leads = _mm512_cmpgt_epi8_mask(bytes, _mm512_set1_epi8(-63)) & belowE0;
    masks[kCarefulBits] = returns | (high & ~(followers | leads));
    masks[kFollowerBits] = followers;
    masks[kLeadBits] = leads;
    masks[kCheckedLeadBits] = _mm512_cmpgt_epi8_mask(bytes, _mm512_set1_epi8(-53)) & belowE0;
}
#endif

// The masks functions by MaskInstructions, null where this build or
// processor lacks them, and the widest of them.
struct Ways {
    MasksFunction ways[3] = {};
    MasksFunction best = nullptr;
};

// Worked out once as the program starts, before any search thread runs: a
// function's own static would be guarded by a lock that every search
// thread takes at once, and MinGW's guard (winpthreads' condition variable)
// can leave them all waiting under Wine.
const Ways kWays = [] {
    Ways found;
    __builtin_cpu_init();
    if (__builtin_cpu_supports("popcnt") == 0) return found;
    if (__builtin_cpu_supports("ssse3") != 0) found.ways[0] = MasksSsse3;
#if defined(VOWLIX_BLOCK_MASKS_AVX2)
    if (__builtin_cpu_supports("avx2") != 0) found.ways[1] = MasksAvx2;
    if (__builtin_cpu_supports("avx512bw") != 0) found.ways[2] = MasksAvx512;
#endif
    for (const MasksFunction way : found.ways) found.best = way != nullptr ? way : found.best;
    return found;
}();

}  // namespace

bool HaveBlockMasks() { return kWays.best != nullptr; }

void BlockMasks(const unsigned char* block, const BlockMaskTables& tables, unsigned sets,
                BlockBits (&masks)[kBlockMasks])
{
    kWays.best(block, tables, sets, masks);
}

bool RunsMaskInstructions(MaskInstructions instructions)
{
    return kWays.ways[static_cast<unsigned>(instructions)] != nullptr;
}

void BlockMasksWith(MaskInstructions instructions, const unsigned char* block, const BlockMaskTables& tables,
                    unsigned sets, BlockBits (&masks)[kBlockMasks])
{
    kWays.ways[static_cast<unsigned>(instructions)](block, tables, sets, masks);
}

}  // namespace vowlix
