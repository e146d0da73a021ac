// Reading the left column and its alphabet.
#include "puzzle/left_column.h"

#include <algorithm>
#include <array>

#include "puzzle/box_lines.h"
#include "puzzle/phrase_chars.h"

namespace vowlix {

std::size_t LeftColumn::IndexOfWide(Char c) const
{
    const auto it = std::lower_bound(alphabet.begin(), alphabet.end(), c);
    return it != alphabet.end() && *it == c ? static_cast<std::size_t>(it - alphabet.begin()) : kNotInAlphabet;
}

LeftColumn ReadLeftColumn(std::string_view boxText)
{
    LeftColumn column;
    column.phrases = BoxLines(boxText);
    column.chars.resize(column.phrases.size());
    PhraseReader reader;
    // The reader gathers each phrase's distinct characters already: the
    // alphabet is their union, with no sort of every character read.
    std::array<std::uint64_t, 2> ascii{};
    std::vector<Char> others;
    for (std::size_t i = 0; i < column.phrases.size(); ++i) {
        const PhraseChars& read = reader.Read(column.phrases[i]);
        column.chars[i].assign(read.chars.begin(), read.chars.end());
        ascii[0] |= read.asciiSeen[0];
        ascii[1] |= read.asciiSeen[1];
        for (const auto& other : read.others) others.push_back(other.first);
    }
    for (Char c = 0; c < 0x80; ++c) {
        if (HasAsciiBit(ascii, c)) column.alphabet.push_back(c);
    }
    std::sort(others.begin(), others.end());
    others.erase(std::unique(others.begin(), others.end()), others.end());
    column.alphabet.insert(column.alphabet.end(), others.begin(), others.end());
    column.asciiIndex.fill(LeftColumn::kNotInAlphabet);
    for (std::size_t i = 0; i < column.alphabet.size() && column.alphabet[i] < 0x80; ++i) {
        column.asciiIndex[column.alphabet[i]] = i;
    }
    return column;
}

}  // namespace vowlix
