// Reading the left column and its alphabet.
#include "puzzle/left_column.h"

#include <algorithm>

#include "puzzle/box_lines.h"
#include "puzzle/phrase_chars.h"

namespace vowlix {

// Reading pools the characters of all phrases in one list, then sorts it and drops repeats.
// IndexOf depends on that order, because it finds a character by binary search and takes its place
// in the list as the answer.
std::size_t LeftColumn::IndexOf(Char c) const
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
    for (std::size_t i = 0; i < column.phrases.size(); ++i) {
        const std::span<const Char> chars = reader.Read(column.phrases[i]).chars;
        column.chars[i].assign(chars.begin(), chars.end());
        column.alphabet.insert(column.alphabet.end(), column.chars[i].begin(), column.chars[i].end());
    }
    std::sort(column.alphabet.begin(), column.alphabet.end());
    // Only neighbouring repeats are dropped, hence the sort first: phrases CAB and BAD leave A, B,
    // C, D.
    column.alphabet.erase(std::unique(column.alphabet.begin(), column.alphabet.end()), column.alphabet.end());
    return column;
}

}  // namespace vowlix
