// Fuzzes the phrase properties and rules 3 and 4 against plain definitions
// written here from their names (the characters read by the reference's own
// decoder and NFC through ICU): every property on every phrase, and both
// rules with a random letter set, phrase after phrase through one reader.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_pieces.h"
#include "fuzz/reference_text.h"
#include "puzzle/member_rules.h"
#include "puzzle/phrase_properties.h"

namespace {

using reference::Char;
using Chars = std::vector<Char>;

// Pieces that make the properties bite: runs of the alphabet, element
// symbols, doubled letters, "[" after "Z".
constexpr std::string_view kPropertyPieces[] = {"h", "He", "og", "N", "c", "d", "ef", "x", "yz", "[",
                                                "aa", "Ts", "b", "r", "s", "q", "j", "  "};

std::string Text(FuzzedDataProvider& data, std::size_t most)
{
    std::string text;
    const std::size_t pieces = data.ConsumeIntegralInRange<std::size_t>(0, most);
    for (std::size_t i = 0; i < pieces && data.remaining_bytes() > 0; ++i) {
        if (data.ConsumeBool()) {
            text += kPropertyPieces[data.ConsumeIntegralInRange<std::size_t>(0, std::size(kPropertyPieces) - 1)];
        } else {
            text += fuzz_pieces::Text(data, 2);
        }
    }
    return text;
}

bool IsLetter(Char c) { return c >= 'A' && c <= 'Z'; }

// The element symbols upper-cased, from their own list.
std::set<std::string> Symbols()
{
    std::istringstream list(
        "H He Li Be B C N O F Ne Na Mg Al Si P S Cl Ar K Ca Sc Ti V Cr Mn Fe Co Ni Cu Zn Ga Ge As Se Br Kr Rb Sr "
        "Y Zr Nb Mo Tc Ru Rh Pd Ag Cd In Sn Sb Te I Xe Cs Ba La Ce Pr Nd Pm Sm Eu Gd Tb Dy Ho Er Tm Yb Lu Hf Ta W "
        "Re Os Ir Pt Au Hg Tl Pb Bi Po At Rn Fr Ra Ac Th Pa U Np Pu Am Cm Bk Cf Es Fm Md No Lr Rf Db Sg Bh Hs Mt "
        "Ds Rg Cn Nh Fl Mc Lv Ts Og");
    std::set<std::string> symbols;
    for (std::string s; list >> s;) {
        for (char& c : s) c = static_cast<char>(c >= 'a' ? c - 32 : c);
        symbols.insert(s);
    }
    FUZZ_CHECK(symbols.size() == 118);
    return symbols;
}

// Tries every symbol at `from`, remembering the places that cannot be split.
bool Splits(const std::string& letters, std::size_t from, std::vector<bool>& dead)
{
    static const std::set<std::string> symbols = Symbols();
    if (from == letters.size()) return true;
    if (dead[from]) return false;
    for (const std::string& symbol : symbols) {
        if (letters.compare(from, symbol.size(), symbol) == 0 && Splits(letters, from + symbol.size(), dead)) return true;
    }
    dead[from] = true;
    return false;
}

bool SpelledWithSymbols(const Chars& chars)
{
    if (chars.empty() || !std::all_of(chars.begin(), chars.end(), IsLetter)) return false;
    const std::string letters(chars.begin(), chars.end());
    std::vector<bool> dead(letters.size(), false);
    return Splits(letters, 0, dead);
}

// Properties 1 to 11 as a bit each, from their names; `words` as split
// from the phrase with its blanks.
std::uint32_t Held(const Chars& chars, const std::vector<Chars>& words)
{
    Chars sorted = chars;
    std::sort(sorted.begin(), sorted.end());
    Chars reversed(chars.rbegin(), chars.rend());
    Chars sortedDown(sorted.rbegin(), sorted.rend());
    std::map<Char, std::size_t> times;
    for (const Char c : chars) ++times[c];
    std::set<std::size_t> counts;
    for (const auto& [c, n] : times) counts.insert(n);
    bool doubled = false, run = false;
    for (std::size_t i = 0; i + 1 < chars.size(); ++i) doubled = doubled || chars[i] == chars[i + 1];
    for (std::size_t i = 0; i + 2 < chars.size(); ++i) {
        run = run || (IsLetter(chars[i]) && IsLetter(chars[i + 2]) && chars[i + 1] == chars[i] + 1 &&
                      chars[i + 2] == chars[i] + 2);
    }
    std::set<Char> firsts;
    std::set<std::size_t> lengths;
    for (const Chars& w : words) {
        firsts.insert(w.front());
        lengths.insert(w.size());
    }
    const bool held[] = {
        sorted == chars,
        sortedDown == chars,
        times.size() == chars.size(),
        counts.size() == 1 && *counts.begin() >= 2,
        doubled,
        !chars.empty() && reversed == chars,
        chars.size() >= 2 && chars.front() == chars.back(),
        words.size() >= 2 && firsts.size() == 1,
        words.size() >= 2 && lengths.size() == 1,
        run,
        SpelledWithSymbols(chars),
    };
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < std::size(held); ++i) bits |= std::uint32_t{held[i]} << i;
    return bits;
}

void CheckPhrase(vowlix::PhraseReader& reader, const std::string& letterSet, const std::string& phrase)
{
    const Chars chars = reference::Normalised(phrase, true);
    std::vector<Chars> words(1);
    for (const Char c : reference::Normalised(phrase, false)) {
        if (c == ' ') {
            words.emplace_back();
        } else {
            words.back().push_back(c);
        }
    }
    words.erase(std::remove_if(words.begin(), words.end(), [](const Chars& w) { return w.empty(); }), words.end());

    const vowlix::PhraseChars& read = reader.Read(phrase);
    FUZZ_CHECK(std::equal(read.chars.begin(), read.chars.end(), chars.begin(), chars.end()));
    const std::uint32_t expected = Held(chars, words);
    const vowlix::PropertyValues values = vowlix::EvaluateProperties(read);
    for (std::size_t i = 0; i + 1 < values.size(); ++i) FUZZ_CHECK(values[i] == ((expected >> i) & 1));
    std::int64_t sum = 0;
    for (const Char c : chars) sum += IsLetter(c) ? c - 'A' + 1 : 0;
    FUZZ_CHECK(values.back() == sum);

    // Rules 3 and 4: members are the characters the set lists, as ApplyRule
    // reads it.
    const Chars set = reference::Normalised(letterSet, false);
    std::set<Char> distinct;
    std::size_t members = 0;
    for (const Char c : chars) {
        if (std::find(set.begin(), set.end(), c) == set.end()) continue;
        ++members;
        distinct.insert(c);
    }
    const vowlix::MemberSet prepared(letterSet);
    FUZZ_CHECK(vowlix::DistinctMembers(prepared, read) == distinct.size());
    FUZZ_CHECK(vowlix::MemberCount(prepared, read) == members);
    FUZZ_CHECK(vowlix::BalancesMembers(prepared, read) == (members == chars.size() - members));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const std::string letterSet = Text(data, 12);
    // One reader for several phrases: nothing of one may reach the next.
    vowlix::PhraseReader reader;
    while (data.remaining_bytes() > 0) CheckPhrase(reader, letterSet, Text(data, 40));
    return 0;
}
