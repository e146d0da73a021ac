// A phrase's members of a letter set: the ASCII ones through bits, the
// others one by one.
#include "puzzle/member_rules.h"

#include "puzzle/nfc.h"
#include "puzzle/text.h"

namespace vowlix {

MemberSet::MemberSet(std::string_view text) : set_(UpperCased(Nfc(text)))
{
    for (Char c = 0; c < 0x80; ++c) {
        if (set_.Position(c) == 0) continue;
        ascii_[c >> 6] |= std::uint64_t{1} << (c & 63);
        asciiTable_[c] = 1;
    }
}

std::size_t DistinctMembers(const MemberSet& set, const PhraseChars& phrase)
{
    std::size_t distinct = 0;
    for (unsigned half = 0; half < 2; ++half) {
        for (std::uint64_t bits = phrase.asciiSeen[half] & set.Ascii()[half]; bits != 0; bits &= bits - 1) ++distinct;
    }
    for (const auto& other : phrase.others) distinct += set.Holds(other.first);
    return distinct;
}

std::size_t MemberCount(const MemberSet& set, const PhraseChars& phrase)
{
    // ASCII characters through the set's table, in a loop with no branch
    // (a wider character reads the entry of its low byte, masked out); the
    // others from their counts.
    const std::array<std::uint8_t, 256>& table = set.AsciiTable();
    std::size_t members = 0;
    for (const Char c : phrase.chars) members += table[c & 0xFF] & (c < 0x80);
    for (const auto& [c, times] : phrase.others) members += set.Holds(c) ? times : 0;
    return members;
}

}  // namespace vowlix
