// The search's lean kernel: a few letter sets prepared together once per
// search, and one pass over a phrase that gives, for every set of the batch
// at once, what the search reads: rule 1's total and rule 2's outcome.
//
// Each set owns one byte lane of a machine word. Per character a table gives
// a word holding, in each set's lane, 1 for a member and 2 for a non-member;
// the top lane counts blanks. Alternation fails in a lane where a character
// and the one before it (blanks skipped) have the same code, which `cur &
// prev` shows; the lane sums, members + 2 * non-members, give the totals.
// Phrases read as ApplyRule reads them: NFC, a-z upper-cased, blanks skipped.
// ASCII phrases are read a byte at a time through the tables; any other is
// decoded (and brought into NFC when it may need it) first.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "puzzle/block_masks.h"
#include "puzzle/nfc_cache.h"
#include "puzzle/text.h"

namespace vowlix {

class SetBatch {
public:
    // A native register: eight lanes on 64-bit machines, four on 32-bit ones.
    using Word = std::conditional_t<(sizeof(void*) >= 8), std::uint64_t, std::uint32_t>;
    static constexpr std::size_t kCapacity = sizeof(Word) - 1;

    static unsigned LaneValue(Word word, unsigned lane) { return static_cast<unsigned>(word >> (8 * lane)) & 0xFF; }

    struct Outcome {
        std::uint32_t alternates = 0;  // bit i: set i passes rule 2
        // Rule 1's Counts[0] of set i: the totals of the chunks before the
        // last, and the last chunk's lane sums, read only when asked for.
        std::int32_t Total(std::size_t i) const
        {
            return counted[i] + doubled - static_cast<std::int32_t>(LaneValue(sums, static_cast<unsigned>(i)));
        }

        std::array<std::int32_t, kCapacity> counted{};
        std::int32_t doubled = 0;  // twice the last chunk's characters that are not blanks
        Word sums = 0;
    };

    // `letterSets`: at most kCapacity lines of the letters box, as typed.
    explicit SetBatch(std::span<const std::string_view> letterSets);

    std::size_t Size() const { return size_; }

    // Evaluates `phrase`, as typed, against every set of the batch.
    void Evaluate(std::string_view phrase, Outcome& outcome) const
    {
        if (!EvaluateAscii(phrase, outcome)) EvaluateChars(phrase, outcome);
    }

    // The parts of an outcome a caller reads, one bit per set: rule 1's
    // totals and rule 2's outcomes. The others may be left unworked.
    struct Wanted {
        std::uint32_t totals = ~std::uint32_t{0};
        std::uint32_t alternates = ~std::uint32_t{0};
    };

    // Evaluates every line of a box's text, read as ForEachBoxLine reads
    // it, calling visit(line, outcome) for each in order until it returns
    // false. The text is read in one stream: the line breaks are found in
    // the same pass that evaluates the phrases.
    template <class Visit>
    void EvaluateLines(std::string_view text, Visit&& visit) const
    {
        EvaluateLines(text, Wanted{}, visit);
    }

    // The same, with only the `wanted` parts of each outcome sure to be
    // right.
    template <class Visit>
    void EvaluateLines(std::string_view text, [[maybe_unused]] Wanted wanted, Visit&& visit) const
    {
        const auto* const begin = reinterpret_cast<const unsigned char*>(text.data());
        const unsigned char* last = begin + text.size();  // one past the last LF
        while (last != begin && last[-1] != '\n') --last;
        Outcome outcome;
        const unsigned char* p = begin;
#if defined(VOWLIX_BLOCK_MASKS)
        if (size_ <= BlockMaskTables::kSets && HaveBlockMasks() && !BlockPass(p, last, wanted, outcome, visit)) return;
#endif
        while (p != last) {
            const unsigned char* const start = p;
            Word previous = 0;
            Word failed = 0;
            Word sums = 0;
            unsigned special = 0;
            for (;;) {
                const unsigned b = *p++;
                if (b == '\n') break;
                special |= special_[b];
                const Word current = byteLanes_[b];
                failed |= current & previous;
                previous = current | (previous & keep_[b]);
                sums += current;
            }
            std::size_t length = static_cast<std::size_t>(p - 1 - start);
            if (special != 0 || length > kChunk) {
                // A CR, a byte from 0x80 up or a long phrase: read it again,
                // the careful way.
                if (length != 0 && start[length - 1] == '\r') --length;
                const std::string_view line(reinterpret_cast<const char*>(start), length);
                if (special & kWide) {
                    EvaluateChars(line, outcome);
                } else {
                    Evaluate(line, outcome);
                }
                if (!visit(line, outcome)) return;
                continue;
            }
            outcome.counted.fill(0);
            Finish(sums, length, failed, outcome);
            if (!visit(std::string_view(reinterpret_cast<const char*>(start), length), outcome)) return;
        }
        if (last != begin + text.size()) {
            const std::string_view line(reinterpret_cast<const char*>(last),
                                        static_cast<std::size_t>(begin + text.size() - last));
            Evaluate(line, outcome);
            visit(line, outcome);
        }
    }

private:
#if defined(VOWLIX_BLOCK_MASKS)
    // The pass over blocks of kBlockBytes, where BlockMasks runs: from the masks,
    // a few shifts per set mark each character that has the same class as
    // the one before it (blanks skipped), and each line's outcome is a
    // population count and a test per set. Line ends cost no branch per
    // byte. A line with a CR, a byte from 0x80 up, or two blanks side by
    // side is read again the careful way. Only the `wanted` parts are
    // worked out for lines read here. Stops at the start of the first line
    // that does not end inside the blocks, with `p` there; false when visit
    // said stop.
    // HaveBlockMasks also vouches for the population count instruction.
    template <class Visit>
    __attribute__((target("popcnt"))) bool BlockPass(const unsigned char*& p, const unsigned char* last, Wanted wanted, Outcome& outcome,
                   Visit& visit) const
    {
        const std::uint32_t totals = wanted.totals & lanesMask_;
        const std::uint32_t alternates = wanted.alternates & lanesMask_;
        const auto maskedSets = static_cast<unsigned>(32 - std::countl_zero(totals | alternates));
        using Bits = BlockBits;
        constexpr unsigned kBits = kBlockBytes;
        const auto below = [](unsigned n) { return n >= kBits ? ~Bits{0} : (Bits{1} << n) - 1; };
        std::array<std::int32_t, BlockMaskTables::kSets> counts{};
        std::uint32_t failed = 0;  // one bit per set
        bool careful = false;
        Bits previousMembers[BlockMaskTables::kSets] = {};
        Bits previousOthers[BlockMaskTables::kSets] = {};
        Bits previousBlanks = 0;
        const unsigned char* lineStart = p;
        for (; last - p >= std::ptrdiff_t{kBits}; p += kBits) {
            Bits mask[8];
            BlockMasks(p, blockTables_, maskedSets, mask);
            const Bits blanks = mask[kBlankBits];
            const Bits breaks = mask[kBreakBits];
            const Bits blanksBefore = (blanks << 1) | (previousBlanks >> (kBits - 1));
            const Bits suspect = mask[kCarefulBits] | (blanks & blanksBefore);
            Bits same[BlockMaskTables::kSets];
            for (std::uint32_t sets = alternates; sets != 0; sets &= sets - 1) {
                const auto s = static_cast<unsigned>(std::countr_zero(sets));
                const Bits members = mask[s];
                const Bits others = ~(members | blanks | breaks);
                const Bits members1 = (members << 1) | (previousMembers[s] >> (kBits - 1));
                const Bits others1 = (others << 1) | (previousOthers[s] >> (kBits - 1));
                const Bits members2 = (members << 2) | (previousMembers[s] >> (kBits - 2));
                const Bits others2 = (others << 2) | (previousOthers[s] >> (kBits - 2));
                same[s] = (members & members1) | (others & others1) |
                          (((members & members2) | (others & others2)) & blanksBefore);
                previousMembers[s] = members;
                previousOthers[s] = others;
            }
            previousBlanks = blanks;
            unsigned from = 0;  // first bit of the current line in this block
            for (Bits ends = breaks;; ends &= ends - 1) {
                const unsigned end = ends != 0 ? static_cast<unsigned>(std::countr_zero(ends)) : kBits;
                const Bits part = below(end) & ~below(from);
                for (std::uint32_t sets = totals; sets != 0; sets &= sets - 1) {
                    const auto s = static_cast<unsigned>(std::countr_zero(sets));
                    counts[s] += std::popcount(mask[s] & part);
                }
                for (std::uint32_t sets = alternates; sets != 0; sets &= sets - 1) {
                    const auto s = static_cast<unsigned>(std::countr_zero(sets));
                    if ((same[s] & part) != 0) failed |= 1u << s;
                }
                careful = careful || (suspect & part) != 0;
                if (ends == 0) break;
                const unsigned char* const lineEnd = p + end;
                std::size_t length = static_cast<std::size_t>(lineEnd - lineStart);
                if (careful) {
                    if (length != 0 && lineStart[length - 1] == '\r') --length;
                    const std::string_view line(reinterpret_cast<const char*>(lineStart), length);
                    EvaluateCarefully(line, outcome);
                    if (!visit(line, outcome)) return false;
                } else {
                    for (std::uint32_t sets = totals; sets != 0; sets &= sets - 1) {
                        const auto s = static_cast<unsigned>(std::countr_zero(sets));
                        outcome.counted[s] = counts[s];
                    }
                    outcome.doubled = 0;
                    outcome.sums = 0;
                    outcome.alternates = ~failed & lanesMask_;
                    if (!visit(std::string_view(reinterpret_cast<const char*>(lineStart), length), outcome)) return false;
                }
                counts.fill(0);
                failed = 0;
                careful = false;
                lineStart = lineEnd + 1;
                from = end + 1;
            }
        }
        p = lineStart;
        return true;
    }

    // A line that may hold bytes from 0x80 up goes straight to the
    // decoding pass.
    void EvaluateCarefully(std::string_view line, Outcome& outcome) const
    {
        for (const char c : line) {
            if (static_cast<unsigned char>(c) >= 0x80) {
                EvaluateChars(line, outcome);
                return;
            }
        }
        Evaluate(line, outcome);
    }

#endif

    static constexpr unsigned kMember = 1, kNonMember = 2;
    static constexpr std::uint8_t kCarriageReturn = 1, kWide = 2;  // special_ flags
    static constexpr unsigned kBlankLane = static_cast<unsigned>(kCapacity);
    // Lane sums stay below 256: at most 127 characters per chunk.
    static constexpr std::size_t kChunk = 127;

    static Word Lane(unsigned lane, unsigned value) { return Word{value} << (8 * lane); }

    // A finished chunk's lane sums into the totals.
    void AddChunk(Word sums, std::size_t characters, Outcome& outcome) const
    {
        const auto doubled = static_cast<std::int32_t>(2 * (characters - LaneValue(sums, kBlankLane)));
        for (unsigned i = 0; i < size_; ++i) {
            outcome.counted[i] += doubled - static_cast<std::int32_t>(LaneValue(sums, i));
        }
    }

    // The last chunk: kept as it is, for Total to read.
    void Finish(Word sums, std::size_t characters, Word failed, Outcome& outcome) const
    {
        outcome.sums = sums;
        outcome.doubled = static_cast<std::int32_t>(2 * (characters - LaneValue(sums, kBlankLane)));
        // 0x80 in each lane of `failed` that is 0, then those bits gathered
        // into the low bits, lane i into bit i.
        const Word low7 = ~Word{0} / 0xFF * 0x7F;
        const Word zero = ~(((failed & low7) + low7) | failed | low7);
        const Word gather = sizeof(Word) == 8 ? static_cast<Word>(0x0102040810204080ull) : static_cast<Word>(0x10204080u);
        outcome.alternates =
            static_cast<std::uint32_t>(((zero >> 7) * gather) >> (8 * sizeof(Word) - sizeof(Word))) & lanesMask_;
    }

    // The byte-at-a-time pass. False, with `outcome` unfinished, when the
    // phrase holds a byte from 0x80 up.
    bool EvaluateAscii(std::string_view phrase, Outcome& outcome) const
    {
        outcome.counted.fill(0);
        const auto* bytes = reinterpret_cast<const unsigned char*>(phrase.data());
        std::size_t left = phrase.size();
        Word previous = 0;
        Word failed = 0;
        unsigned seen = 0;
        for (;;) {
            const std::size_t chunk = left < kChunk ? left : kChunk;
            Word sums = 0;
            for (std::size_t i = 0; i < chunk; ++i) {
                const unsigned b = bytes[i];
                seen |= b;
                const Word current = byteLanes_[b];
                failed |= current & previous;
                previous = current | (previous & keep_[b]);
                sums += current;
            }
            if (seen & 0x80) return false;
            bytes += chunk;
            left -= chunk;
            if (left == 0) {
                Finish(sums, chunk, failed, outcome);
                return true;
            }
            AddChunk(sums, chunk, outcome);
        }
    }

    void EvaluateChars(std::string_view phrase, Outcome& outcome) const;
    // The pass over decoded characters. With `stopAtNfcLead`, false (with
    // `outcome` unfinished) at the first byte from kFirstNfcLead up, where
    // the phrase may not be in NFC.
    bool EvaluateDecoded(std::string_view phrase, bool stopAtNfcLead, Outcome& outcome) const;
    Word CharLanes(Char c) const;

    std::size_t size_ = 0;
    std::uint32_t lanesMask_ = 0;          // one bit per set
    Word nonMember_ = 0;                   // the code of a non-member in every set's lane
    std::array<Word, 256> byteLanes_{};    // ASCII bytes, upper-cased; a blank counts in its lane
    std::array<Word, 256> keep_{};         // all ones for a blank: `previous` stays
    std::array<std::uint8_t, 256> special_{};  // kCarriageReturn, or kWide from 0x80 up
#if defined(VOWLIX_BLOCK_MASKS)
    BlockMaskTables blockTables_;
#endif
    std::array<Word, 128> invalidLanes_{}; // bytes 0x80-0xFF that are not UTF-8
    std::vector<std::pair<Char, Word>> wide_;  // other members, sorted by code point
    mutable NfcCache nfc_;                 // the search's words in NFC
    mutable std::string scratch_;          // a phrase's NFC form
};

}  // namespace vowlix
