// A normalised letter set prepared for look-ups: the 1-based position of the
// first occurrence of each of its characters.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "puzzle/text.h"

namespace vowlix {

// How the rules read a phrase against the set: exactly as given, or
// normalised (a-z upper-cased, blanks skipped) as ApplyRule hands it on.
enum class Reading { AsGiven, Normalised };

class LetterSet {
public:
    LetterSet() = default;
    // Reads `text` exactly as given: case matters and a blank is a member.
    explicit LetterSet(std::string_view text) { Assign(text); }
    void Assign(std::string_view text);

    // L: the number of characters of the set, repeats and blanks included.
    std::size_t Length() const { return length_; }

    // Position of the first occurrence of `c` in the set, from 1; 0 when the
    // set does not hold it.
    std::int32_t Position(Char c) const
    {
        if (c < 0x80) return singleByte_[c];
        if (c >= kInvalidByte) return singleByte_[c - kInvalidByte];
        return MultiBytePosition(c);
    }

    // True when every member is an ASCII character: then no byte from 0x80
    // up can belong to a member, and phrases can be read byte by byte.
    bool AsciiOnly() const { return asciiOnly_; }

    // Position of the character an ASCII byte stands for under `reading`
    // (0 for a skipped blank). Bytes from 0x80 up give 0: they are members
    // only in a set that is not AsciiOnly, where they must be decoded.
    const std::array<std::int32_t, 256>& BytePositions(Reading reading) const
    {
        return reading == Reading::Normalised ? normalisedPositions_ : givenPositions_;
    }

    // Class of each byte under `reading`: kNonMember, kMember, kSkipped (a
    // blank in the normalised reading) or kDecode (from 0x80 up: it starts
    // a character that must be decoded first).
    static constexpr std::uint8_t kNonMember = 0, kMember = 1, kSkipped = 2, kDecode = 3;
    const std::array<std::uint8_t, 256>& ByteClasses(Reading reading) const
    {
        return reading == Reading::Normalised ? normalisedClasses_ : givenClasses_;
    }

private:
    std::int32_t MultiBytePosition(Char c) const;

    // Indexed by ASCII code, or by the value of an invalid byte (0x80-0xFF).
    std::array<std::int32_t, 256> singleByte_{};
    // Other code points with their first positions, sorted by code point.
    std::vector<std::pair<Char, std::int32_t>> multiByte_;
    std::size_t length_ = 0;
    bool asciiOnly_ = true;
    // Per-byte look-ups for the two readings, filled from singleByte_.
    std::array<std::int32_t, 256> givenPositions_{};
    std::array<std::int32_t, 256> normalisedPositions_{};
    std::array<std::uint8_t, 256> givenClasses_{};
    std::array<std::uint8_t, 256> normalisedClasses_{};
};

}  // namespace vowlix
