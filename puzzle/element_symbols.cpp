// Spelling with element symbols: which letters, and which pairs of letters,
// are symbols (tables made from the list when compiling), and a walk that
// keeps whether a split reaches each place.
#include "puzzle/element_symbols.h"

#include <cstdint>

namespace vowlix {
namespace {

struct SymbolTable {
    std::array<bool, 26> single{};           // one-letter symbols, by letter
    std::array<std::uint32_t, 26> second{};  // two-letter symbols: bit s of [f] for letters f, s
};

constexpr SymbolTable MakeSymbolTable()
{
    SymbolTable table;
    for (const std::string_view symbol : kElementSymbols) {
        const auto first = static_cast<unsigned>(symbol[0] - 'A');
        if (symbol.size() == 1) {
            table.single[first] = true;
        } else {
            table.second[first] |= std::uint32_t{1} << static_cast<unsigned>(symbol[1] - 'a');
        }
    }
    return table;
}

constexpr SymbolTable kSymbols = MakeSymbolTable();

}  // namespace

bool SpelledWithElementSymbols(std::span<const Char> chars)
{
    if (chars.empty()) return false;
    // Whether the characters before the current one, and those before the
    // one before it, split into symbols.
    bool beforePrevious = false;
    bool beforeCurrent = true;
    unsigned previous = 0;
    for (const Char c : chars) {
        const unsigned letter = c - 'A';
        if (letter >= 26) return false;
        const bool split = (beforeCurrent && kSymbols.single[letter]) ||
            (beforePrevious && ((kSymbols.second[previous] >> letter) & 1) != 0);
        beforePrevious = beforeCurrent;
        beforeCurrent = split;
        previous = letter;
    }
    return beforeCurrent;
}

}  // namespace vowlix
