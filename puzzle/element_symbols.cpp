// Spelling with element symbols: which letters, and which pairs of letters,
// are symbols, and a walk that keeps the places a split can reach.
#include "puzzle/element_symbols.h"

#include <bitset>

namespace vowlix {
namespace {

struct SymbolTable {
    std::bitset<26> single;       // one-letter symbols, by letter
    std::bitset<26 * 26> pairs;   // two-letter symbols, by first * 26 + second
};

SymbolTable MakeSymbolTable()
{
    SymbolTable table;
    for (const std::string_view symbol : kElementSymbols) {
        const unsigned first = static_cast<unsigned>(symbol[0] - 'A');
        if (symbol.size() == 1) {
            table.single.set(first);
        } else {
            table.pairs.set(first * 26 + UpperChar(static_cast<Char>(symbol[1])) - 'A');
        }
    }
    return table;
}

bool IsLetter(Char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

bool SpelledWithElementSymbols(std::span<const Char> chars)
{
    static const SymbolTable table = MakeSymbolTable();
    if (chars.empty()) return false;
    // Whether the characters before the current one, and those before the
    // one before it, split into symbols.
    bool beforePrevious = false;
    bool beforeCurrent = true;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (!IsLetter(chars[i])) return false;
        const unsigned letter = chars[i] - 'A';
        const bool split = (beforeCurrent && table.single[letter]) ||
                           (i > 0 && beforePrevious && table.pairs[(chars[i - 1] - 'A') * 26 + letter]);
        beforePrevious = beforeCurrent;
        beforeCurrent = split;
    }
    return beforeCurrent;
}

}  // namespace vowlix
