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

private:
    std::int32_t MultiBytePosition(Char c) const;

    // Indexed by ASCII code, or by the value of an invalid byte (0x80-0xFF).
    std::array<std::int32_t, 256> singleByte_{};
    // Other code points with their first positions, sorted by code point.
    std::vector<std::pair<Char, std::int32_t>> multiByte_;
    std::size_t length_ = 0;
};

}  // namespace vowlix
