// A phrase read as the rules compare it: NFC, a-z upper-cased, blanks
// dropped, with its words and its distinct characters at hand for the
// rules and properties that read them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "puzzle/nfc_cache.h"
#include "puzzle/scratch_buffer.h"
#include "puzzle/text.h"

namespace vowlix {

// Views into the reader's buffers, valid until it reads the next phrase.
struct PhraseChars {
    // The phrase's characters, blanks dropped.
    std::span<const Char> chars;
    // One past the last character of each word in `chars`: the words are the
    // phrase split at blanks, empty ones dropped.
    std::span<const std::size_t> wordEnds;
    // The distinct characters: those below 0x80 as bits (character c is bit
    // c % 64 of word c / 64); every other one (wider code points, bytes that
    // are not UTF-8) in `others`, in order, with how often it occurs.
    std::array<std::uint64_t, 2> asciiSeen{};
    std::vector<std::pair<Char, std::size_t>> others;

    std::size_t DistinctCount() const
    {
        // A phrase has few distinct characters: clearing bits one by one
        // beats a population count that is a library call on processors
        // without the instruction.
        std::size_t count = others.size();
        for (const std::uint64_t half : asciiSeen) {
            for (std::uint64_t bits = half; bits != 0; bits &= bits - 1) ++count;
        }
        return count;
    }
};

// True when bit c of `bits` (two words, as PhraseChars::asciiSeen) is set;
// c below 0x80.
inline bool HasAsciiBit(const std::array<std::uint64_t, 2>& bits, Char c)
{
    return ((bits[c >> 6] >> (c & 63)) & 1) != 0;
}

// Reads phrase after phrase into the same PhraseChars, so that a long word
// list needs no allocation per line; words that need NFC are normalised once
// per distinct word.
class PhraseReader {
public:
    // `phrase` as typed; the result stays valid until the next call.
    const PhraseChars& Read(std::string_view phrase);

private:
    void Clear();
    // Room for `size` characters and words; the buffers only grow.
    void Reserve(std::size_t size);
    // False, with the reading unfinished, at a byte from 0x80 up.
    bool ReadAscii(std::string_view phrase);
    void ReadDecoded(std::string_view phrase);

    NfcCache nfc_;
    std::string normalised_;
    PhraseChars read_;
    ScratchBuffer<Char> chars_;
    // Word ends, with a 0 before the first so that the one before is always
    // there to compare with.
    ScratchBuffer<std::size_t> wordEnds_;
    std::vector<Char> wide_;  // the characters of `others`, to be sorted
};

}  // namespace vowlix
