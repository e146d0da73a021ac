// Reading the left column and its alphabet.
#include "puzzle/left_column.h"

#include <algorithm>
#include <array>
#include <utility>

#include "puzzle/box_lines.h"
#include "puzzle/phrase_chars.h"

namespace vowlix {

std::size_t LeftColumn::IndexOfWide(Char c) const
{
    // Relies on the code-point order Finish gives the alphabet; lower_bound may stop at a larger
    // character, hence the equality check.
    const auto it = std::lower_bound(alphabet.begin(), alphabet.end(), c);
    return it != alphabet.end() && *it == c ? static_cast<std::size_t>(it - alphabet.begin()) : kNotInAlphabet;
}

void LeftColumnBuilder::Add(std::string_view phrase, const PhraseChars& read)
{
    column_.phrases.push_back(phrase);
    // Copied, so `read` need not outlive the call, while the phrase stays a view into the caller's
    // text.
    column_.chars.emplace_back(read.chars.begin(), read.chars.end());
    // The reader gathers each phrase's distinct characters already: the
    // alphabet is their union, with no sort of every character read.
    ascii_[0] |= read.asciiSeen[0];
    ascii_[1] |= read.asciiSeen[1];
    for (const auto& other : read.others) others_.push_back(other.first);
}

// Moves the column out of the builder, so call it once, after the last Add.
LeftColumn LeftColumnBuilder::Finish()
{
    LeftColumn column = std::move(column_);
    for (Char c = 0; c < 0x80; ++c) {
        if (HasAsciiBit(ascii_, c)) column.alphabet.push_back(c);
    }
    // A character arrives once from each phrase that holds it, and unique drops only neighbours,
    // so the sort comes first.
    std::sort(others_.begin(), others_.end());
    others_.erase(std::unique(others_.begin(), others_.end()), others_.end());
    column.alphabet.insert(column.alphabet.end(), others_.begin(), others_.end());
    column.asciiIndex.fill(LeftColumn::kNotInAlphabet);
    // With A, C and U+00E9, A gets 0, C gets 1 and the loop stops; IndexOfWide finds the last at
    // 2.
    for (std::size_t i = 0; i < column.alphabet.size() && column.alphabet[i] < 0x80; ++i) {
        column.asciiIndex[column.alphabet[i]] = i;
    }
    return column;
}

LeftColumn ReadLeftColumn(std::string_view boxText)
{
    LeftColumnBuilder builder;
    PhraseReader reader;
    for (const std::string_view phrase : BoxLines(boxText)) builder.Add(phrase, reader.Read(phrase));
    return builder.Finish();
}

}  // namespace vowlix
