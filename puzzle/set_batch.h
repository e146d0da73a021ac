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
#include "puzzle/block_pass.h"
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
    void EvaluateLines(std::string_view text, Wanted wanted, Visit&& visit) const
    {
        const auto each = [&visit](std::size_t, std::string_view line, const Outcome& outcome) {
            return visit(line, outcome);
        };
        ReadLines(text, wanted, nullptr, each);
    }

    // The lines of a box's text that may pass a wanted run: rule 2 for a
    // set of `wanted.alternates`, or a total equal to references[i] for a
    // set i of `wanted.totals`. Calls visit(index, line, outcome) in order,
    // `index` counting the text's lines from 0, until it returns false; the
    // lines it skips pass none of them.
    template <class Visit>
    void EvaluatePassing(std::string_view text, Wanted wanted, const std::array<std::int32_t, kCapacity>& references,
                         Visit&& visit) const
    {
        ReadLines(text, wanted, references.data(), visit);
    }

private:
    // The lines of `text`, every one with `references` null, else those
    // that may pass (EvaluatePassing), to visit(index, line, outcome).
    template <class Visit>
    void ReadLines(std::string_view text, [[maybe_unused]] Wanted wanted,
                   [[maybe_unused]] const std::int32_t* references, Visit& visit) const
    {
        const auto* const begin = reinterpret_cast<const unsigned char*>(text.data());
        const unsigned char* last = begin + text.size();  // one past the last LF
        while (last != begin && last[-1] != '\n') --last;
        Outcome outcome;
        const unsigned char* p = begin;
        std::size_t index = 0;
#if defined(VOWLIX_BLOCK_MASKS)
        if (size_ <= BlockMaskTables::kSets && HaveBlockMasks() &&
            !ReadBlocks(p, last, wanted, references, outcome, visit, index)) {
            return;
        }
#endif
        for (; p != last; ++index) {
            const unsigned char* const start = p;
            Lanes lanes;
            unsigned special = 0;
            for (;;) {
                const unsigned b = *p++;
                if (b == '\n') break;
                special |= special_[b];
                lanes.Step(byteLanes_[b], keep_[b]);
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
                if (!visit(index, line, outcome)) return;
                continue;
            }
            outcome.counted.fill(0);
            Finish(lanes, length, outcome);
            if (!visit(index, std::string_view(reinterpret_cast<const char*>(start), length), outcome)) return;
        }
        if (last != begin + text.size()) {
            const std::string_view line(reinterpret_cast<const char*>(last),
                                        static_cast<std::size_t>(begin + text.size() - last));
            Evaluate(line, outcome);
            visit(index, line, outcome);
        }
    }

    // The lines that end inside whole blocks, from the outcomes BlockPass
    // writes. Only the `wanted` parts are worked out for lines read there;
    // a line it leaves to the careful reading is read again. Stops at the
    // start of the first line that does not end inside the blocks, with `p`
    // there and `index` its number; false when visit said stop.
    template <class Visit>
    [[gnu::flatten]] bool ReadBlocks(const unsigned char*& p, const unsigned char* last, Wanted wanted,
                                     const std::int32_t* references, Outcome& outcome, Visit& visit,
                                     std::size_t& index) const
    {
        const BlockPassSets sets{&blockTables_, wanted.totals & lanesMask_, wanted.alternates & lanesMask_,
                                 twoByteChars_, references};
        BlockCarry carry(p);
        std::array<BlockLine, kBlockLines> lines;
        outcome.doubled = 0;
        outcome.sums = 0;
        while (last - p >= std::ptrdiff_t{kBlockBytes}) {
            const unsigned written = BlockPass(p, last, sets, carry, lines);
            for (unsigned k = 0; k < written; ++k) {
                const BlockLine& line = lines[k];
                std::size_t length = static_cast<std::size_t>(line.end - line.start);
                const char* const start = reinterpret_cast<const char*>(line.start);
                if (line.careful) {
                    if (length != 0 && start[length - 1] == '\r') --length;
                    EvaluateCarefully(std::string_view(start, length), outcome);
                    const bool more = visit(line.index, std::string_view(start, length), outcome);
                    outcome.doubled = 0;
                    outcome.sums = 0;
                    if (!more) return false;
                    continue;
                }
                for (std::uint32_t bits = sets.totals; bits != 0; bits &= bits - 1) {
                    const auto s = static_cast<unsigned>(std::countr_zero(bits));
                    outcome.counted[s] = line.counts[s];
                }
                outcome.alternates = ~line.failed & lanesMask_;
                if (!visit(line.index, std::string_view(start, length), outcome)) return false;
            }
        }
        p = carry.lineStart;
        index = carry.lines;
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

    // The step of every byte pass, one character: alternation fails in a
    // lane where it has the code of the one before it, blanks skipped.
    struct Lanes {
        Word previous = 0;
        Word failed = 0;
        Word sums = 0;  // of the current chunk
        void Step(Word current, Word keep)
        {
            failed |= current & previous;
            previous = current | (previous & keep);
            sums += current;
        }
    };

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
    void Finish(const Lanes& lanes, std::size_t characters, Outcome& outcome) const
    {
        const Word failed = lanes.failed;
        outcome.sums = lanes.sums;
        outcome.doubled = static_cast<std::int32_t>(2 * (characters - LaneValue(lanes.sums, kBlankLane)));
        // 0x80 in each lane of `failed` that is 0, then those bits gathered
        // into the low bits, lane i into bit i.
        const Word low7 = ~Word{0} / 0xFF * 0x7F;
        const Word zero = ~(((failed & low7) + low7) | failed | low7);
        const Word gather =
            sizeof(Word) == 8 ? static_cast<Word>(0x0102040810204080ull) : static_cast<Word>(0x10204080u);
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
        Lanes lanes;
        unsigned seen = 0;
        for (;;) {
            const std::size_t chunk = left < kChunk ? left : kChunk;
            lanes.sums = 0;
            for (std::size_t i = 0; i < chunk; ++i) {
                const unsigned b = bytes[i];
                seen |= b;
                lanes.Step(byteLanes_[b], keep_[b]);
            }
            if (seen & 0x80) return false;
            bytes += chunk;
            left -= chunk;
            if (left == 0) {
                Finish(lanes, chunk, outcome);
                return true;
            }
            AddChunk(lanes.sums, chunk, outcome);
        }
    }

    void EvaluateChars(std::string_view phrase, Outcome& outcome) const;
    // The pass over decoded characters. With `stopAtNfcLead`, false (with
    // `outcome` unfinished) at the first byte from kFirstNfcLead up, where
    // the phrase may not be in NFC.
    bool EvaluateDecoded(std::string_view phrase, bool stopAtNfcLead, Outcome& outcome) const;
    Word CharLanes(Char c) const;

    std::size_t size_ = 0;
    std::uint32_t lanesMask_ = 0;              // one bit per set
    Word nonMember_ = 0;                       // the code of a non-member in every set's lane
    std::array<Word, 256> byteLanes_{};        // ASCII bytes, upper-cased; a blank counts in its lane
    std::array<Word, 256> keep_{};             // all ones for a blank: `previous` stays
    std::array<std::uint8_t, 256> special_{};  // kCarriageReturn, or kWide from 0x80 up
    BlockMaskTables blockTables_;              // the members of the first sets, for BlockPass
    bool twoByteChars_ = false;                // no member from U+0080 to U+07FF
    std::array<Word, 128> invalidLanes_{};     // bytes 0x80-0xFF that are not UTF-8
    std::vector<std::pair<Char, Word>> wide_;  // other members, sorted by code point
    mutable NfcCache nfc_;                     // the search's words in NFC
    mutable std::string scratch_;              // a phrase's NFC form
};

}  // namespace vowlix
