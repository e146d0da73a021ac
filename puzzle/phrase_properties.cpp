// The phrase properties: one walk over the characters for those that read
// neighbours, then the words and the distinct characters for the others.
#include "puzzle/phrase_properties.h"

#include <algorithm>

#include "puzzle/element_symbols.h"

namespace vowlix {
namespace {

bool IsLetter(Char c) { return c - 'A' < 26; }

bool WordsBeginAlike(const PhraseChars& p)
{
    if (p.wordEnds.size() < 2) return false;
    for (std::size_t w = 0; w + 1 < p.wordEnds.size(); ++w) {
        if (p.chars[p.wordEnds[w]] != p.chars.front()) return false;
    }
    return true;
}

bool WordsOfOneLength(const PhraseChars& p)
{
    if (p.wordEnds.size() < 2) return false;
    const std::size_t length = p.wordEnds.front();
    for (std::size_t w = 1; w < p.wordEnds.size(); ++w) {
        if (p.wordEnds[w] - p.wordEnds[w - 1] != length) return false;
    }
    return true;
}

bool EveryCharacterEquallyOften(const PhraseChars& p)
{
    if (p.chars.empty()) return false;
    // Every character occurs as often as the first one does.
    const Char first = p.chars.front();
    std::size_t times = 0;
    for (const Char c : p.chars) times += c == first;
    // Equal counts make the length that count times the distinct ones.
    if (times < 2 || times * p.DistinctCount() != p.chars.size()) return false;
    std::array<std::size_t, 128> ascii{};
    for (const Char c : p.chars) ascii[c & 0x7F] += c < 0x80;
    for (Char c = 0; c < 0x80; ++c) {
        if (HasAsciiBit(p.asciiSeen, c) && ascii[c] != times) return false;
    }
    return std::all_of(p.others.begin(), p.others.end(), [times](const auto& other) { return other.second == times; });
}

}  // namespace

PropertyValues EvaluateProperties(const PhraseChars& phrase, std::uint32_t wanted)
{
    const auto want = [wanted](std::size_t property) { return ((wanted >> property) & 1) != 0; };
    const std::span<const Char> chars = phrase.chars;
    bool up = true, down = true, doubled = false, three = false, letters = true;
    std::int64_t sum = 0;
    unsigned run = 0;  // neighbouring letters so far, each the one after the one before
    Char previous = 0;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const Char c = chars[i];
        const bool letter = IsLetter(c);
        if (i != 0) {
            up = up && previous <= c;
            down = down && previous >= c;
            doubled = doubled || previous == c;
        }
        run = !letter ? 0 : (run != 0 && c == previous + 1) ? run + 1 : 1;
        three = three || run >= 3;
        letters = letters && letter;
        sum += letter ? c - 'A' + 1 : 0;
        previous = c;
    }
    // The walk is cheap for them all; what reads more than the neighbours is
    // worked out only when wanted.
    const bool some = !chars.empty();
    const auto half = static_cast<std::ptrdiff_t>(chars.size() / 2);
    return {
        up,
        down,
        want(2) && phrase.DistinctCount() == chars.size(),
        want(3) && EveryCharacterEquallyOften(phrase),
        doubled,
        want(5) && some && std::equal(chars.begin(), chars.begin() + half, chars.rbegin()),
        chars.size() >= 2 && chars.front() == chars.back(),
        want(7) && WordsBeginAlike(phrase),
        want(8) && WordsOfOneLength(phrase),
        three,
        want(10) && some && letters && SpelledWithElementSymbols(chars),
        sum,
    };
}

std::optional<std::size_t> FindPhraseProperty(std::string_view name)
{
    for (std::size_t i = 0; i < kPhraseProperties.size(); ++i) {
        if (kPhraseProperties[i].name == name || kPhraseProperties[i].shortName == name) return i;
    }
    return std::nullopt;
}

}  // namespace vowlix
