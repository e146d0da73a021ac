// Small pieces the family files share: names of letters and named sets,
// and a letter set as bits of A-Z.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/char_text.h"
#include "puzzle/features/feature.h"
#include "puzzle/named_sets.h"
#include "puzzle/text.h"

namespace vowlix::features {

// The named sets the letter families read: all but the last, which is A-Z
// itself (a phrase's length, a family of its own).
inline std::size_t ClassCount() { return NamedSets().size() - 1; }

// Bit i for the letter 'A' + i of `letters` (capitals).
constexpr std::uint32_t LetterBits(std::string_view letters)
{
    std::uint32_t bits = 0;
    for (const char c : letters) bits |= std::uint32_t{1} << (c - 'A');
    return bits;
}

// Each named set of ClassCount() as bits.
inline const std::vector<std::uint32_t>& ClassBits()
{
    static const std::vector<std::uint32_t> bits = [] {
        std::vector<std::uint32_t> all;
        for (std::size_t s = 0; s < ClassCount(); ++s) all.push_back(LetterBits(NamedSets()[s].letters));
        return all;
    }();
    return bits;
}

// "vowels (AEIOU)".
inline std::string ClassText(std::size_t set)
{
    const NamedSet& s = NamedSets()[set];
    return std::string(s.name) + " (" + std::string(s.letters) + ")";
}

inline std::string CharText(Value c)
{
    std::string text;
    AppendCharText(static_cast<Char>(c), text);
    return text;
}

inline std::string Number(Value v) { return std::to_string(v); }

// "1 letter", "3 letters".
inline std::string Counted(Value n, std::string_view one, std::string_view many)
{
    return Number(n) + " " + std::string(n == 1 ? one : many);
}

// A tuple packed `bits` bits a part below a leading marker smaller than
// one part ("5, 6" for word lengths 5 and 6), and how many parts it has.
struct TupleText {
    std::string text;
    std::size_t parts = 0;
};

inline TupleText UnpackedTuple(Value packed, int bits)
{
    const Value mask = (Value{1} << bits) - 1;
    std::vector<Value> parts;
    for (Value rest = packed; rest > mask; rest >>= bits) parts.push_back(rest & mask);
    TupleText tuple;
    tuple.parts = parts.size();
    for (std::size_t i = parts.size(); i-- > 0;) tuple.text += Number(parts[i]) + (i == 0 ? "" : ", ");
    return tuple;
}

// A fixed member count, for members().
template <std::size_t N>
std::size_t Fixed(const FeatureData&)
{
    return N;
}

}  // namespace vowlix::features
