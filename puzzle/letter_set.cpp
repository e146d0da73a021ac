// LetterSet construction and the look-up of characters beyond one byte.
#include "puzzle/letter_set.h"

#include <algorithm>

namespace vowlix {

// Assign rebuilds all state from the text, so an object can be reused. First positions go into a
// direct table for ASCII and invalid bytes and into a list for other code points, which must end
// up sorted for MultiBytePosition's binary search. The per-byte tables of both readings are then
// derived from the direct table.
void LetterSet::Assign(std::string_view text)
{
    singleByte_.fill(0);
    multiByte_.clear();
    length_ = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const Char c = NextChar(text, pos);
        ++length_;
        const auto position = static_cast<std::int32_t>(length_);
        if (c < 0x80 || c >= kInvalidByte) {
            std::int32_t& slot = singleByte_[c < 0x80 ? c : c - kInvalidByte];
            // Zero marks a free slot, so a repeat keeps its first position: in "ABA", A stays at 1
            // while the length reaches 3.
            if (slot == 0) slot = position;
        } else {
            multiByte_.emplace_back(c, position);
        }
    }
    // Keep the first occurrence of each code point: sort by code point, ties
    // by position, then drop the later ones.
    std::sort(multiByte_.begin(), multiByte_.end());
    multiByte_.erase(std::unique(multiByte_.begin(), multiByte_.end(),
                                 [](const auto& a, const auto& b) { return a.first == b.first; }),
                     multiByte_.end());

    asciiOnly_ = multiByte_.empty();
    // Invalid bytes sit in the direct table, so an empty list alone does not prove the set ASCII.
    for (std::size_t b = 0x80; b < 256; ++b) {
        if (singleByte_[b] != 0) asciiOnly_ = false;
    }
    for (std::size_t b = 0; b < 256; ++b) {
        const bool ascii = b < 0x80;
        givenPositions_[b] = ascii ? singleByte_[b] : 0;
        // With the set "AB", byte 'b' gets 2 here but 0 as given.
        normalisedPositions_[b] = ascii && b != kBlank ? singleByte_[UpperChar(static_cast<Char>(b))] : 0;
        givenClasses_[b] = !ascii ? kDecode : givenPositions_[b] != 0 ? kMember : kNonMember;
        normalisedClasses_[b] = !ascii     ? kDecode
            : b == kBlank                  ? kSkipped
            : normalisedPositions_[b] != 0 ? kMember
                                           : kNonMember;
    }
}

std::int32_t LetterSet::MultiBytePosition(Char c) const
{
    const auto it = std::lower_bound(multiByte_.begin(), multiByte_.end(), c,
                                     [](const auto& entry, Char value) { return entry.first < value; });
    return (it != multiByte_.end() && it->first == c) ? it->second : 0;
}

}  // namespace vowlix
