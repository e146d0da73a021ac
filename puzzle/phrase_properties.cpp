// The table of phrase properties and their tests.
#include "puzzle/phrase_properties.h"

#include <algorithm>
#include <functional>

#include "puzzle/element_symbols.h"

namespace vowlix {
namespace {

using Chars = std::vector<Char>;

bool IsLetter(Char c) { return c >= 'A' && c <= 'Z'; }

// Characters compare by their value: code points in code-point order, and a
// byte that is not UTF-8 after every code point.
template <class Order>
bool NeighboursAll(const Chars& chars, Order order)
{
    return std::adjacent_find(chars.begin(), chars.end(), std::not_fn(order)) == chars.end();
}

std::int64_t InAlphabeticalOrder(const PhraseChars& p) { return NeighboursAll(p.chars, std::less_equal<Char>()); }

std::int64_t InReverseAlphabeticalOrder(const PhraseChars& p)
{
    return NeighboursAll(p.chars, std::greater_equal<Char>());
}

std::int64_t NoCharacterTwice(const PhraseChars& p) { return p.distinct.size() == p.chars.size(); }

std::int64_t EveryCharacterEquallyOften(const PhraseChars& p)
{
    if (p.distinct.empty() || p.distinct.front().second < 2) return false;
    const std::size_t times = p.distinct.front().second;
    return std::all_of(p.distinct.begin(), p.distinct.end(), [times](const auto& d) { return d.second == times; });
}

std::int64_t DoubledCharacter(const PhraseChars& p)
{
    return std::adjacent_find(p.chars.begin(), p.chars.end()) != p.chars.end();
}

std::int64_t ReadsTheSameBackwards(const PhraseChars& p)
{
    return !p.chars.empty() && std::equal(p.chars.begin(), p.chars.begin() + static_cast<std::ptrdiff_t>(p.chars.size() / 2),
                                          p.chars.rbegin());
}

std::int64_t SameFirstAndLast(const PhraseChars& p) { return p.chars.size() >= 2 && p.chars.front() == p.chars.back(); }

std::int64_t WordsBeginAlike(const PhraseChars& p)
{
    if (p.wordEnds.size() < 2) return false;
    const Char first = p.chars.front();
    for (std::size_t w = 0; w + 1 < p.wordEnds.size(); ++w) {
        if (p.chars[p.wordEnds[w]] != first) return false;
    }
    return true;
}

std::int64_t WordsOfOneLength(const PhraseChars& p)
{
    if (p.wordEnds.size() < 2) return false;
    const std::size_t length = p.wordEnds.front();
    for (std::size_t w = 1; w < p.wordEnds.size(); ++w) {
        if (p.wordEnds[w] - p.wordEnds[w - 1] != length) return false;
    }
    return true;
}

std::int64_t ThreeLettersInAlphabetOrder(const PhraseChars& p)
{
    const Chars& c = p.chars;
    for (std::size_t i = 0; i + 2 < c.size(); ++i) {
        if (IsLetter(c[i]) && c[i] <= 'X' && c[i + 1] == c[i] + 1 && c[i + 2] == c[i] + 2) return true;
    }
    return false;
}

std::int64_t SpelledWithElements(const PhraseChars& p) { return SpelledWithElementSymbols(p.chars); }

}  // namespace

std::int64_t LetterSum(const PhraseChars& phrase)
{
    std::int64_t sum = 0;
    for (const Char c : phrase.chars) {
        if (IsLetter(c)) sum += c - 'A' + 1;
    }
    return sum;
}

const std::array<PhraseProperty, kPhrasePropertyCount> kPhraseProperties = {{
    {"in alphabetical order", PropertyKind::Holds, InAlphabeticalOrder},
    {"in reverse alphabetical order", PropertyKind::Holds, InReverseAlphabeticalOrder},
    {"no character twice", PropertyKind::Holds, NoCharacterTwice},
    {"every character equally often, at least twice", PropertyKind::Holds, EveryCharacterEquallyOften},
    {"a doubled character", PropertyKind::Holds, DoubledCharacter},
    {"reads the same backwards", PropertyKind::Holds, ReadsTheSameBackwards},
    {"the same first and last character", PropertyKind::Holds, SameFirstAndLast},
    {"every word begins with the same character", PropertyKind::Holds, WordsBeginAlike},
    {"all words of one length", PropertyKind::Holds, WordsOfOneLength},
    {"three letters in alphabet order", PropertyKind::Holds, ThreeLettersInAlphabetOrder},
    {"spelled with element symbols", PropertyKind::Holds, SpelledWithElements},
    {"the same letter sum", PropertyKind::Sum, LetterSum},
}};

std::optional<std::size_t> FindPhraseProperty(std::string_view name)
{
    for (std::size_t i = 0; i < kPhraseProperties.size(); ++i) {
        if (kPhraseProperties[i].name == name) return i;
    }
    return std::nullopt;
}

}  // namespace vowlix
