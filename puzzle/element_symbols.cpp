// Spelling with element symbols: which letters, and which pairs of letters,
// are symbols (tables made from the built-in list on first use), and a walk
// that keeps whether a split reaches each place.
#include "puzzle/element_symbols.h"

#include <cstdint>

#include "puzzle/features/lists.h"

namespace vowlix {
namespace {

struct SymbolTable {
    std::array<bool, 26> single{};           // one-letter symbols, by letter
    std::array<std::uint32_t, 26> second{};  // two-letter symbols: bit s of [f] for letters f, s
};

// The list's name, as its file's first line gives it.
constexpr std::string_view kListName = "chemical element symbols";

const features::WordList& SymbolList()
{
    static const features::WordList& list = [&]() -> const features::WordList& {
        for (const features::WordList& l : features::Lists()) {
            if (l.name == kListName) return l;
        }
        static const features::WordList none;
        return none;
    }();
    return list;
}

const SymbolTable& Symbols()
{
    static const SymbolTable table = [] {
        SymbolTable t;
        for (const std::vector<Char>& symbol : SymbolList().items) {
            const Char first = symbol[0] - 'A';
            const Char second = symbol.size() == 2 ? symbol[1] - 'A' : 26;
            if (first >= 26 || symbol.size() > 2 || (symbol.size() == 2 && second >= 26)) continue;
            if (symbol.size() == 1) {
                t.single[first] = true;
            } else {
                t.second[first] |= std::uint32_t{1} << second;
            }
        }
        return t;
    }();
    return table;
}

}  // namespace

std::span<const std::vector<Char>> ElementSymbols() { return SymbolList().items; }

bool SpelledWithElementSymbols(std::span<const Char> chars)
{
    if (chars.empty()) return false;
    const SymbolTable& symbols = Symbols();
    // Whether the characters before the current one, and those before the
    // one before it, split into symbols.
    bool beforePrevious = false;
    bool beforeCurrent = true;
    unsigned previous = 0;
    for (const Char c : chars) {
        const unsigned letter = c - 'A';
        if (letter >= 26) return false;
        const bool split = (beforeCurrent && symbols.single[letter]) ||
            (beforePrevious && ((symbols.second[previous] >> letter) & 1) != 0);
        beforePrevious = beforeCurrent;
        beforeCurrent = split;
        previous = letter;
    }
    return beforeCurrent;
}

}  // namespace vowlix
