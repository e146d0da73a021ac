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
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "puzzle/text.h"

namespace vowlix {

class SetBatch {
public:
    // A native register: eight lanes on 64-bit machines, four on 32-bit ones.
    using Word = std::conditional_t<(sizeof(void*) >= 8), std::uint64_t, std::uint32_t>;
    static constexpr std::size_t kCapacity = sizeof(Word) - 1;

    struct Outcome {
        std::uint32_t alternates = 0;  // bit i: set i passes rule 2
        std::array<std::int32_t, kCapacity> totals{};  // rule 1's Counts[0]
    };

    // `letterSets`: at most kCapacity lines of the letters box, as typed.
    explicit SetBatch(std::span<const std::string_view> letterSets);

    std::size_t Size() const { return size_; }

    // Evaluates `phrase`, as typed, against every set of the batch.
    void Evaluate(std::string_view phrase, Outcome& outcome) const
    {
        if (!EvaluateAscii(phrase, outcome)) EvaluateChars(phrase, outcome);
    }

private:
    static constexpr unsigned kMember = 1, kNonMember = 2;
    static constexpr unsigned kBlankLane = static_cast<unsigned>(kCapacity);
    // Lane sums stay below 256: at most 127 characters per chunk.
    static constexpr std::size_t kChunk = 127;

    static Word Lane(unsigned lane, unsigned value) { return Word{value} << (8 * lane); }
    static unsigned LaneValue(Word word, unsigned lane) { return static_cast<unsigned>(word >> (8 * lane)) & 0xFF; }

    // One chunk's lane sums into the totals.
    void AddTotals(Word sums, std::size_t characters, Outcome& outcome) const
    {
        const auto nonBlank = static_cast<std::int32_t>(characters - LaneValue(sums, kBlankLane));
        for (unsigned i = 0; i < size_; ++i) {
            outcome.totals[i] += 2 * nonBlank - static_cast<std::int32_t>(LaneValue(sums, i));
        }
    }

    void Finish(Word failed, Outcome& outcome) const
    {
        outcome.alternates = 0;
        for (unsigned i = 0; i < size_; ++i) {
            if (LaneValue(failed, i) == 0) outcome.alternates |= 1u << i;
        }
    }

    // The byte-at-a-time pass. False, with `outcome` unfinished, when the
    // phrase holds a byte from 0x80 up.
    bool EvaluateAscii(std::string_view phrase, Outcome& outcome) const
    {
        outcome.totals.fill(0);
        const auto* bytes = reinterpret_cast<const unsigned char*>(phrase.data());
        std::size_t left = phrase.size();
        Word previous = 0;
        Word failed = 0;
        unsigned seen = 0;
        while (left != 0) {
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
            AddTotals(sums, chunk, outcome);
            bytes += chunk;
            left -= chunk;
        }
        Finish(failed, outcome);
        return true;
    }

    void EvaluateChars(std::string_view phrase, Outcome& outcome) const;
    Word CharLanes(Char c) const;

    std::size_t size_ = 0;
    Word nonMember_ = 0;                   // the code of a non-member in every set's lane
    std::array<Word, 256> byteLanes_{};    // ASCII bytes, upper-cased; a blank counts in its lane
    std::array<Word, 256> keep_{};         // all ones for a blank: `previous` stays
    std::array<Word, 128> invalidLanes_{}; // bytes 0x80-0xFF that are not UTF-8
    std::vector<std::pair<Char, Word>> wide_;  // other members, sorted by code point
    mutable std::string scratch_;          // a phrase's NFC form
};

}  // namespace vowlix
