// Plain definitions of every feature family, written from what the
// families' names and comments say and sharing no code with them: walks
// over std::vector and std::string of a phrase already decoded and in NFC
// (its blanks kept), with no packing and no bit tricks. The core's feature
// tests and the features fuzz target hold every family against them on the
// same terms: Disagreements() lists where a family and its definition part.
//
// Only data comes from the product: the named sets and the built-in lists'
// texts (read here by a reader of its own). The word-list families read a
// small word list and categories of its own, below.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/features/categories.h"
#include "puzzle/features/families.h"
#include "puzzle/features/feature_data.h"
#include "puzzle/features/lexicon.h"
#include "puzzle/features/list_texts.h"
#include "puzzle/features/phrase.h"
#include "puzzle/named_sets.h"
#include "puzzle/phrase_properties.h"

namespace vowlix::feature_reference {

using Chars = std::vector<Char>;
using features::Value;

// A letter as a setter reads it: A-Z and a-z, and a code point from U+00C0
// up outside the blocks of marks, punctuation, symbols and emoji. A byte
// that is not UTF-8 is none.
inline bool IsLetter(Char c)
{
    if (c < 0xC0) return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (c == 0xD7 || c == 0xF7) return false;  // multiplication and division signs
    struct Block {
        Char first, last;
    };
    static const Block kNotLetters[] = {
        {0x02B0, 0x02FF},  // spacing modifier letters
        {0x0300, 0x036F},  // combining diacritical marks
        {0x2000, 0x2BFF},  // general punctuation up to miscellaneous symbols and arrows
        {0x2E00, 0x2E7F},  // supplemental punctuation
        {0x3000, 0x303F},  // CJK symbols and punctuation
        {0xFE00, 0xFE0F},  // variation selectors
        {0xFE30, 0xFE6F},  // CJK compatibility forms, small form variants
        {0xFF00, 0xFF20},  // full-width punctuation and digits
        {0xFF3B, 0xFF40},     {0xFF5B, 0xFF65}, {0xFFF0, 0xFFFF},  // specials
        {0x1F000, 0x1FAFF},                                        // game pieces, emoji, pictographs
        {0xE0000, 0xE007F},                                        // tags
        {0x110000, 0x1100FF},                                      // bytes that are not UTF-8
    };
    for (const Block& b : kNotLetters) {
        if (c >= b.first && c <= b.last) return false;
    }
    return true;
}

inline bool IsAz(Char c) { return c >= 'A' && c <= 'Z'; }
inline bool IsVowel(Char c) { return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U'; }
inline bool IsConsonant(Char c) { return IsAz(c) && !IsVowel(c); }
inline bool InSet(std::string_view letters, Char c)
{
    return c < 0x80 && letters.find(static_cast<char>(c)) != std::string_view::npos;
}

// A phrase in both readings.
struct Reading {
    Chars chars;                   // the rules': a-z upper-cased, blanks dropped
    std::vector<Chars> ruleWords;  // chars split at blanks, empty words dropped
    Chars letters;                 // a setter's: the letters of chars
    std::vector<Chars> words;      // each rule word's letters, those with none dropped
};

// `nfc`: the phrase decoded (bytes that are not UTF-8 as 0x110000 + byte)
// and in NFC, blanks kept.
inline Reading Read(const Chars& nfc)
{
    Reading r;
    Chars word;
    const auto endWord = [&] {
        if (!word.empty()) r.ruleWords.push_back(word);
        word.clear();
    };
    for (Char c : nfc) {
        if (c >= 'a' && c <= 'z') c = c - 'a' + 'A';
        if (c == ' ') {
            endWord();
            continue;
        }
        r.chars.push_back(c);
        word.push_back(c);
    }
    endWord();
    for (const Chars& w : r.ruleWords) {
        Chars letters;
        for (const Char c : w) {
            if (IsLetter(c)) letters.push_back(c);
        }
        if (letters.empty()) continue;
        r.letters.insert(r.letters.end(), letters.begin(), letters.end());
        r.words.push_back(letters);
    }
    return r;
}

// What a member gives a phrase: no value, a number (a count, a sum, a
// character's code, 1 or 0 for yes and no), or a tuple. A family packs a
// tuple into one number; it is compared by the name the family gives "every
// phrase has this value", which must be `tuple`.
struct Expected {
    enum class Kind { None, Number, Tuple } kind = Kind::None;
    Value number = 0;
    std::string tuple;
};

inline Expected None() { return {}; }
template <class Integer>
Expected Number(Integer v)
{
    return {Expected::Kind::Number, static_cast<Value>(v), {}};
}
inline Expected Yes(bool held) { return Number(Value{held}); }
inline Expected Tuple(std::string name) { return {Expected::Kind::Tuple, 0, std::move(name)}; }

// How often each character of `chars` stands in it.
inline std::map<Char, std::size_t> Times(const Chars& chars)
{
    std::map<Char, std::size_t> times;
    for (const Char c : chars) ++times[c];
    return times;
}

inline bool NeverDown(const Chars& c) { return std::is_sorted(c.begin(), c.end()); }
inline bool NeverUp(const Chars& c) { return std::is_sorted(c.begin(), c.end(), std::greater<>()); }
inline bool Palindrome(const Chars& c) { return !c.empty() && Chars(c.rbegin(), c.rend()) == c; }
inline bool SameEnds(const Chars& c) { return c.size() >= 2 && c.front() == c.back(); }

// A built-in list: its items' letters, upper-cased.
struct List {
    std::string name;
    std::vector<Chars> items;
};

inline const std::vector<List>& Lists()
{
    static const std::vector<List> lists = [] {
        std::vector<List> all;
        for (const std::string_view text : features::ListTexts()) {
            List list;
            std::size_t at = 0;
            bool first = true;
            while (at < text.size()) {
                std::size_t end = text.find('\n', at);
                if (end == std::string_view::npos) end = text.size();
                std::string line(text.substr(at, end - at));
                at = end + 1;
                if (!line.empty() && line.back() == '\r') line.pop_back();
                if (first && line.rfind("# ", 0) == 0) {
                    list.name = line.substr(2);
                } else {
                    Chars item;
                    for (const char c : line) {
                        if (c >= 'a' && c <= 'z') item.push_back(static_cast<Char>(c - 'a' + 'A'));
                        if (c >= 'A' && c <= 'Z') item.push_back(static_cast<Char>(c));
                    }
                    if (!item.empty()) list.items.push_back(item);
                }
                first = false;
            }
            all.push_back(list);
        }
        return all;
    }();
    return lists;
}

inline bool Contains(const Chars& text, const Chars& item)
{
    return std::search(text.begin(), text.end(), item.begin(), item.end()) != text.end();
}

inline bool BeginsWith(const Chars& text, const Chars& item)
{
    return text.size() >= item.size() && std::equal(item.begin(), item.end(), text.begin());
}

// True when `text` (not empty) is items end to end: can[i] says its first
// i characters are.
inline bool Tiled(const Chars& text, const std::vector<Chars>& items)
{
    if (text.empty()) return false;
    std::vector<bool> can(text.size() + 1, false);
    can[0] = true;
    for (std::size_t i = 1; i <= text.size(); ++i) {
        for (const Chars& item : items) {
            if (item.size() <= i && can[i - item.size()] &&
                std::equal(item.begin(), item.end(), text.begin() + static_cast<std::ptrdiff_t>(i - item.size())))
                can[i] = true;
        }
    }
    return can[text.size()];
}

// The named sets the letter families read: all but the last, A-Z itself.
inline std::vector<NamedSet> Classes()
{
    const auto all = NamedSets();
    return {all.begin(), all.end() - 1};
}

// "3, 5, 1".
inline std::string Listed(const std::vector<std::size_t>& numbers)
{
    std::string text;
    for (const std::size_t n : numbers) text += (text.empty() ? "" : ", ") + std::to_string(n);
    return text;
}

// ---- The rules and the phrase properties, on the rules' reading.

inline std::vector<Expected> Rule1(const Reading& r)
{
    std::vector<Expected> out;
    for (const NamedSet& s : NamedSets())
        out.push_back(
            Number(std::count_if(r.chars.begin(), r.chars.end(), [&](Char c) { return InSet(s.letters, c); })));
    return out;
}

inline std::vector<Expected> Rule2(const Reading& r)
{
    std::vector<Expected> out;
    for (const NamedSet& s : NamedSets()) {
        bool alternate = true;
        for (std::size_t i = 1; i < r.chars.size(); ++i)
            if (InSet(s.letters, r.chars[i]) == InSet(s.letters, r.chars[i - 1])) alternate = false;
        out.push_back(Yes(alternate));
    }
    return out;
}

inline std::vector<Expected> Rule3(const Reading& r)
{
    std::vector<Expected> out;
    for (const NamedSet& s : NamedSets()) {
        std::set<Char> seen;
        for (const Char c : r.chars)
            if (InSet(s.letters, c)) seen.insert(c);
        out.push_back(Number(seen.size()));
    }
    return out;
}

inline std::vector<Expected> Rule4(const Reading& r)
{
    std::vector<Expected> out;
    for (const NamedSet& s : NamedSets()) {
        std::size_t in = 0, other = 0;
        for (const Char c : r.chars) (InSet(s.letters, c) ? in : other) += 1;
        out.push_back(Yes(in == other));
    }
    return out;
}

// The properties in the table's order, the letter sum left out.
inline std::vector<Expected> Properties(const Reading& r)
{
    const Chars& c = r.chars;
    const auto times = Times(c);
    std::set<std::size_t> counts;
    for (const auto& [ch, n] : times) counts.insert(n);
    bool doubled = false, run = false;
    for (std::size_t i = 1; i < c.size(); ++i) doubled = doubled || c[i] == c[i - 1];
    for (std::size_t i = 2; i < c.size(); ++i)
        run = run || (IsAz(c[i - 2]) && IsAz(c[i]) && c[i - 1] == c[i - 2] + 1 && c[i] == c[i - 1] + 1);
    std::set<Char> firsts;
    std::set<std::size_t> lengths;
    for (const Chars& w : r.ruleWords) {
        firsts.insert(w.front());
        lengths.insert(w.size());
    }
    std::vector<Chars> symbols;
    for (const List& list : Lists())
        if (list.name == "chemical element symbols") symbols = list.items;
    const bool allAz = std::all_of(c.begin(), c.end(), IsAz);
    return {
        Yes(NeverDown(c)),
        Yes(NeverUp(c)),
        Yes(times.size() == c.size()),
        Yes(counts.size() == 1 && *counts.begin() >= 2),
        Yes(doubled),
        Yes(Palindrome(c)),
        Yes(SameEnds(c)),
        Yes(r.ruleWords.size() >= 2 && firsts.size() == 1),
        Yes(r.ruleWords.size() >= 2 && lengths.size() == 1),
        Yes(run),
        Yes(allAz && Tiled(c, symbols)),
    };
}

// ---- A setter's features, on the letters and words.

inline std::vector<Expected> LetterValues(const Reading& r)
{
    // English Scrabble tiles by value.
    static const std::map<Value, std::string_view> kTiles = {
        {1, "AEILNORSTU"}, {2, "DG"}, {3, "BCMP"}, {4, "FHVWY"}, {5, "K"}, {8, "JX"}, {10, "QZ"},
    };
    Value sum = 0, scrabble = 0;
    for (const Char c : r.letters) {
        if (!IsAz(c)) continue;
        sum += c - 'A' + 1;
        for (const auto& [value, tiles] : kTiles)
            if (InSet(tiles, c)) scrabble += value;
    }
    return {Number(sum), Number(scrabble)};
}

inline std::vector<Expected> LetterCount(const Reading& r)
{
    std::vector<Expected> out;
    for (Char a = 'A'; a <= 'Z'; ++a) out.push_back(Number(std::count(r.letters.begin(), r.letters.end(), a)));
    for (const NamedSet& s : Classes()) {
        out.push_back(
            Number(std::count_if(r.letters.begin(), r.letters.end(), [&](Char c) { return InSet(s.letters, c); })));
    }
    return out;
}

inline std::vector<Expected> DifferentLetters(const Reading& r)
{
    std::vector<Expected> out;
    for (const NamedSet& s : Classes()) {
        std::set<Char> seen;
        for (const Char c : r.letters)
            if (InSet(s.letters, c)) seen.insert(c);
        out.push_back(Number(seen.size()));
    }
    out.push_back(Number(std::set<Char>(r.letters.begin(), r.letters.end()).size()));
    return out;
}

inline std::vector<Expected> LetterAtPlace(const Reading& r)
{
    std::vector<Expected> out;
    const std::size_t n = r.letters.size();
    for (std::size_t j = 1; j <= 8; ++j) out.push_back(j <= n ? Number(Value{r.letters[j - 1]}) : None());
    for (std::size_t j = 1; j <= 6; ++j) out.push_back(j <= n ? Number(Value{r.letters[n - j]}) : None());
    return out;
}

// The words' first (or last) letters: all alike; A-Z each the letter after
// the one before; then all in each named set. Two words at least.
inline std::vector<Expected> WordEdges(const Reading& r, bool first)
{
    Chars edges;
    for (const Chars& w : r.words) edges.push_back(first ? w.front() : w.back());
    const bool two = edges.size() >= 2;
    bool runOn = two && std::all_of(edges.begin(), edges.end(), IsAz);
    for (std::size_t i = 1; i < edges.size(); ++i) runOn = runOn && edges[i] == edges[i - 1] + 1;
    std::vector<Expected> out = {
        Yes(two && std::set<Char>(edges.begin(), edges.end()).size() == 1),
        Yes(runOn),
    };
    for (const NamedSet& s : Classes())
        out.push_back(Yes(two && std::all_of(edges.begin(), edges.end(), [&](Char c) { return InSet(s.letters, c); })));
    return out;
}

inline std::vector<Expected> FirstLetters(const Reading& r) { return WordEdges(r, true); }
inline std::vector<Expected> LastLetters(const Reading& r) { return WordEdges(r, false); }

inline std::vector<Expected> Length(const Reading& r) { return {Number(r.letters.size())}; }
inline std::vector<Expected> WordCount(const Reading& r) { return {Number(r.words.size())}; }

// The family packs up to seven words of up to 255 letters; it says nothing
// of longer phrases.
inline std::vector<Expected> WordLengths(const Reading& r)
{
    std::vector<std::size_t> lengths;
    for (const Chars& w : r.words) lengths.push_back(w.size());
    if (lengths.empty() || lengths.size() > 7 || *std::max_element(lengths.begin(), lengths.end()) > 255)
        return {None()};
    return {Tuple((lengths.size() == 1 ? "one word of " : "words of ") + Listed(lengths) + " letters")};
}

inline std::size_t LongestRun(const Chars& letters, bool (*in)(Char))
{
    std::size_t longest = 0, run = 0;
    for (const Char c : letters) {
        run = in(c) ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

inline std::vector<Expected> Runs(const Reading& r)
{
    return {Number(LongestRun(r.letters, IsVowel)), Number(LongestRun(r.letters, IsConsonant))};
}

// Neighbours in alphabet order, in reverse, and (A-Z only) the letter after
// and the letter before. Letters beyond A-Z stand in code-point order.
inline std::vector<Expected> Neighbours(const Reading& r)
{
    std::size_t up = 0, down = 0, next = 0, before = 0;
    const Chars& l = r.letters;
    for (std::size_t i = 1; i < l.size(); ++i) {
        up += l[i - 1] < l[i];
        down += l[i - 1] > l[i];
        const bool az = IsAz(l[i - 1]) && IsAz(l[i]);
        next += az && l[i] == l[i - 1] + 1;
        before += az && l[i - 1] == l[i] + 1;
    }
    return {Number(up), Number(down), Number(next), Number(before)};
}

// Some letter p such that the letters never fall up to it and never rise
// after it, having risen to it and fallen from it (or, `fallFirst`, the
// other way round).
inline bool TurnsOnce(const Chars& l, bool fallFirst)
{
    const auto before = [&](Char a, Char b) { return fallFirst ? a > b : a < b; };
    const std::size_t n = l.size();
    if (n == 0) return false;
    // steady[i]: l[0..i] never turns back; after[i]: l[i..] never does.
    std::vector<bool> steady(n, true), after(n, true);
    for (std::size_t i = 1; i < n; ++i) steady[i] = steady[i - 1] && !before(l[i], l[i - 1]);
    for (std::size_t i = n - 1; i-- > 0;) after[i] = after[i + 1] && !before(l[i], l[i + 1]);
    for (std::size_t p = 0; p < n; ++p) {
        if (steady[p] && after[p] && before(l.front(), l[p]) && before(l.back(), l[p])) return true;
    }
    return false;
}

inline std::vector<Expected> LetterOrder(const Reading& r)
{
    const Chars& l = r.letters;
    bool chain = r.words.size() >= 2, sameLength = r.words.size() >= 2;
    for (std::size_t w = 1; w < r.words.size(); ++w) {
        chain = chain && r.words[w].front() == r.words[w - 1].back();
        sameLength = sameLength && r.words[w].size() == r.words[0].size();
    }
    return {
        Yes(!l.empty() && NeverDown(l)),
        Yes(!l.empty() && NeverUp(l)),
        Yes(TurnsOnce(l, false)),
        Yes(TurnsOnce(l, true)),
        Yes(Palindrome(l)),
        Yes(SameEnds(l)),
        Yes(chain),
        Yes(sameLength),
    };
}

inline std::vector<Expected> Doubled(const Reading& r)
{
    std::size_t doubled = 0;
    for (std::size_t i = 1; i < r.letters.size(); ++i) doubled += r.letters[i] == r.letters[i - 1];
    return {Number(doubled)};
}

// Every letter's uses, largest first.
inline std::vector<std::size_t> Uses(const Reading& r)
{
    std::vector<std::size_t> uses;
    for (const auto& [c, n] : Times(r.letters)) uses.push_back(n);
    std::sort(uses.begin(), uses.end(), std::greater<>());
    return uses;
}

inline std::vector<Expected> UsedTimes(const Reading& r)
{
    const std::vector<std::size_t> uses = Uses(r);
    std::vector<Expected> out;
    for (std::size_t i = 2; i <= 4; ++i) out.push_back(Number(std::count(uses.begin(), uses.end(), i)));
    for (std::size_t i = 2; i <= 4; ++i)
        out.push_back(Number(std::count_if(uses.begin(), uses.end(), [&](std::size_t n) { return n >= i; })));
    return out;
}

inline std::vector<Expected> MostUses(const Reading& r)
{
    const std::vector<std::size_t> uses = Uses(r);
    return {Number(uses.empty() ? 0 : uses.front())};
}

// The family packs up to fifteen letters used up to fifteen times each.
inline std::vector<Expected> Tallies(const Reading& r)
{
    const std::vector<std::size_t> uses = Uses(r);
    if (uses.empty() || uses.size() > 15 || uses.front() > 15) return {None()};
    return {Tuple("letters used " + Listed(uses) + " times")};
}

inline std::vector<Expected> NoLetterTwice(const Reading& r)
{
    const std::vector<std::size_t> uses = Uses(r);
    const bool some = !uses.empty();
    return {Yes(some && uses.front() == 1), Yes(some && uses.back() >= 2 && uses.front() == uses.back())};
}

inline std::vector<Expected> ListTiled(const Reading& r)
{
    std::vector<Expected> out;
    for (const List& list : Lists()) out.push_back(Yes(Tiled(r.letters, list.items)));
    return out;
}

inline std::vector<Expected> ListBegins(const Reading& r)
{
    std::vector<Expected> out;
    for (const List& list : Lists())
        out.push_back(Yes(std::any_of(list.items.begin(), list.items.end(),
                                      [&](const Chars& item) { return BeginsWith(r.letters, item); })));
    return out;
}

inline std::vector<Expected> ListHolds(const Reading& r)
{
    std::vector<Expected> out;
    for (const List& list : Lists()) {
        std::set<Chars> found;
        for (const Chars& item : list.items)
            if (Contains(r.letters, item)) found.insert(item);
        out.push_back(Number(found.size()));
    }
    return out;
}

// ---- The middle letter, the vowel pattern, comparisons, runs that come
// twice, a list's items.

inline std::vector<Expected> MiddleLetter(const Reading& r)
{
    const std::size_t n = r.letters.size();
    return {n % 2 == 1 ? Number(Value{r.letters[n / 2]}) : None()};
}

inline std::vector<Expected> MiddleInSet(const Reading& r)
{
    const std::size_t n = r.letters.size();
    std::vector<Expected> out;
    for (const NamedSet& s : Classes()) out.push_back(Yes(n % 2 == 1 && InSet(s.letters, r.letters[n / 2])));
    return out;
}

// Up to 62 letters, named by their pattern.
inline std::vector<Expected> VowelPattern(const Reading& r)
{
    if (r.letters.empty() || r.letters.size() > 62) return {None()};
    std::string pattern;
    for (const Char c : r.letters) pattern += IsVowel(c) ? 'V' : 'C';
    return {Tuple("vowels (V) and other letters (C) in the pattern " + pattern)};
}

inline std::size_t CountIn(const Chars& letters, std::string_view set)
{
    return static_cast<std::size_t>(
        std::count_if(letters.begin(), letters.end(), [&](Char c) { return InSet(set, c); }));
}

// More, fewer, as many: none of them for a phrase without letters.
inline void Compared(std::size_t a, std::size_t b, bool any, std::vector<Expected>& out)
{
    out.push_back(Yes(any && a > b));
    out.push_back(Yes(any && a < b));
    out.push_back(Yes(any && a == b));
}

inline std::vector<Expected> SetAgainstRest(const Reading& r)
{
    std::vector<Expected> out;
    for (const NamedSet& s : Classes()) {
        const std::size_t in = CountIn(r.letters, s.letters);
        Compared(in, r.letters.size() - in, !r.letters.empty(), out);
    }
    return out;
}

// Pairs of sets that share no letter and do not make up A-Z together.
inline std::vector<Expected> SetAgainstSet(const Reading& r)
{
    std::vector<Expected> out;
    const std::vector<NamedSet> sets = Classes();
    for (std::size_t a = 0; a < sets.size(); ++a) {
        for (std::size_t b = a + 1; b < sets.size(); ++b) {
            const std::string_view x = sets[a].letters, y = sets[b].letters;
            const bool shared = std::any_of(x.begin(), x.end(), [&](char c) { return InSet(y, Char(c)); });
            if (shared || x.size() + y.size() == 26) continue;
            Compared(CountIn(r.letters, x), CountIn(r.letters, y), !r.letters.empty(), out);
        }
    }
    return out;
}

inline std::vector<Expected> DoubledInSet(const Reading& r)
{
    std::vector<Expected> out;
    for (const NamedSet& s : Classes()) {
        std::size_t n = 0;
        for (std::size_t i = 1; i < r.letters.size(); ++i)
            n += r.letters[i] == r.letters[i - 1] && InSet(s.letters, r.letters[i]);
        out.push_back(Number(n));
    }
    return out;
}

// Three letters or more at i that come again at j, the two apart; the
// first 200 letters are searched, which the table's long phrases repeat
// within.
inline std::vector<Expected> RepeatedRun(const Reading& r)
{
    const Chars l(r.letters.begin(),
                  r.letters.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(r.letters.size(), 200)));
    for (std::size_t length = 3; 2 * length <= l.size(); ++length) {
        for (std::size_t i = 0; i + 2 * length <= l.size(); ++i) {
            for (std::size_t j = i + length; j + length <= l.size(); ++j) {
                if (std::equal(l.begin() + static_cast<std::ptrdiff_t>(i),
                               l.begin() + static_cast<std::ptrdiff_t>(i + length),
                               l.begin() + static_cast<std::ptrdiff_t>(j)))
                    return {Yes(true)};
            }
        }
    }
    return {Yes(false)};
}

inline std::vector<Expected> ListItem(const Reading& r)
{
    std::vector<Expected> out;
    for (const List& list : Lists())
        out.push_back(Yes(std::find(list.items.begin(), list.items.end(), r.letters) != list.items.end()));
    return out;
}

// ---- The word-list families, over a small word list and categories.

// The characters of `text`, which is valid UTF-8 in NFC.
inline Chars Decoded(std::string_view text)
{
    Chars chars;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = [&](std::size_t k) { return static_cast<Char>(static_cast<unsigned char>(text[k])); };
        const Char lead = byte(i);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        Char c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) c = c << 6 | (byte(i + k) & 0x3F);
        chars.push_back(c);
        i += length;
    }
    return chars;
}

// The list's lines, lines without a letter among them, and the categories:
// as the families get them, and read plainly (each word's letters,
// upper-cased; a category's words of fewer than three letters dropped).
struct WordData {
    static constexpr std::string_view kList =
        "cat\nact\nat\na\nstressed\ndesserts\ndog\ngod\nlevel\near\ntear\nrate\n\xC3\xA9"
        "clair\n"
        "stra\xC3\x9F"
        "e\npea\npeach\nreach\neach\nache\nChad\nAaron's\nnews\none\nok\ncaf\xC3\xA9\n\n  \n123\ncat\n";
    static std::vector<features::Category> Categories()
    {
        return {{"fruit", {"peach", "pear", "date", "fig"}},
                {"colour", {"red", "tan", "teal"}},
                {"animal", {"cat", "goat", "ox", "toga", "act"}},
                {"drink", {"caf\xC3\xA9", "tea"}}};
    }

    features::Lexicon lexicon{kList};
    features::Categories categories{Categories()};
    std::vector<Chars> words;
    std::vector<std::vector<Chars>> categoryWords;

    WordData()
    {
        std::size_t at = 0;
        while (at < kList.size()) {
            const std::size_t end = kList.find('\n', at);
            const Chars word = Read(Decoded(kList.substr(at, end - at))).letters;
            if (!word.empty()) words.push_back(word);
            at = end + 1;
        }
        for (const features::Category& category : Categories()) {
            auto& read = categoryWords.emplace_back();
            for (const std::string& word : category.words) {
                const Chars letters = Read(Decoded(word)).letters;
                if (letters.size() >= 3) read.push_back(letters);
            }
        }
    }
    features::FeatureData Data() const { return {&lexicon, &categories}; }

    bool IsWord(const Chars& letters) const { return std::find(words.begin(), words.end(), letters) != words.end(); }
    bool IsAnagram(const Chars& letters) const
    {
        Chars sorted = letters;
        std::sort(sorted.begin(), sorted.end());
        for (Chars w : words) {
            std::sort(w.begin(), w.end());
            if (w == sorted) return true;
        }
        return false;
    }
};

inline const WordData& SmallWords()
{
    static const WordData data;
    return data;
}

// The least letter whose dropping leaves an anagram of a word.
inline Expected Dropped(const Reading& r, const WordData& w)
{
    for (const Char c : std::set<Char>(r.letters.begin(), r.letters.end())) {
        Chars rest = r.letters;
        rest.erase(std::find(rest.begin(), rest.end(), c));
        if (w.IsAnagram(rest)) return Number(Value{c});
    }
    return None();
}

// The least letter whose adding gives an anagram of a word.
inline Expected Added(const Reading& r, const WordData& w)
{
    std::set<Char> alphabet;
    for (const Chars& word : w.words) alphabet.insert(word.begin(), word.end());
    for (const Char c : alphabet) {
        Chars more = r.letters;
        more.push_back(c);
        if (w.IsAnagram(more)) return Number(Value{c});
    }
    return None();
}

inline std::vector<Expected> DropAnagram(const Reading& r, const WordData* w)
{
    if (!w) return {};
    return {Yes(Dropped(r, *w).kind != Expected::Kind::None)};
}
inline std::vector<Expected> DropAnagramLetter(const Reading& r, const WordData* w)
{
    if (!w) return {};
    return {Dropped(r, *w)};
}
inline std::vector<Expected> AddAnagram(const Reading& r, const WordData* w)
{
    if (!w) return {};
    return {Yes(Added(r, *w).kind != Expected::Kind::None)};
}
inline std::vector<Expected> AddAnagramLetter(const Reading& r, const WordData* w)
{
    if (!w) return {};
    return {Added(r, *w)};
}
inline std::vector<Expected> ReversedWord(const Reading& r, const WordData* w)
{
    if (!w) return {};
    const Chars backwards(r.letters.rbegin(), r.letters.rend());
    return {Yes(backwards != r.letters && w->IsWord(backwards))};
}
inline std::vector<Expected> BeheadedWord(const Reading& r, const WordData* w)
{
    if (!w) return {};
    return {Yes(!r.letters.empty() && w->IsWord(Chars(r.letters.begin() + 1, r.letters.end())))};
}
inline std::vector<Expected> CurtailedWord(const Reading& r, const WordData* w)
{
    if (!w) return {};
    return {Yes(!r.letters.empty() && w->IsWord(Chars(r.letters.begin(), r.letters.end() - 1)))};
}
inline std::vector<Expected> HiddenCategory(const Reading& r, const WordData* w)
{
    std::vector<Expected> out;
    for (std::size_t c = 0; w && c < w->categoryWords.size(); ++c) {
        const auto& words = w->categoryWords[c];
        out.push_back(
            Yes(std::any_of(words.begin(), words.end(), [&](const Chars& word) { return Contains(r.letters, word); })));
    }
    return out;
}
inline std::vector<Expected> CategoryWord(const Reading& r, const WordData* w)
{
    std::vector<Expected> out;
    for (std::size_t c = 0; w && c < w->categoryWords.size(); ++c) {
        const auto& words = w->categoryWords[c];
        out.push_back(Yes(std::find(words.begin(), words.end(), r.letters) != words.end()));
    }
    return out;
}

// A category's word, other than the letters as they stand, with the same
// letters in another order.
inline std::vector<Expected> CategoryAnagram(const Reading& r, const WordData* w)
{
    std::vector<Expected> out;
    Chars sorted = r.letters;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t c = 0; w && c < w->categoryWords.size(); ++c) {
        const auto& words = w->categoryWords[c];
        out.push_back(Yes(std::any_of(words.begin(), words.end(), [&](Chars word) {
            if (word == r.letters) return false;
            std::sort(word.begin(), word.end());
            return word == sorted;
        })));
    }
    return out;
}

// ---- Holding the families to them.

// A family's definition: every member's value for a phrase, given the word
// data or none.
struct Definition {
    std::string_view family;  // its id
    std::vector<Expected> (*values)(const Reading&, const WordData*);
};

// A definition that reads no word data.
template <std::vector<Expected> (*Values)(const Reading&)>
std::vector<Expected> Plain(const Reading& r, const WordData*)
{
    return Values(r);
}

// ---- Each word as a phrase of its own: phrases of two words up to
// twelve; a word's rules' reading is its letters.

inline constexpr std::size_t kMostEachWords = 12;

inline Reading WordReading(const Chars& word) { return {word, {word}, word, {word}}; }

inline bool SameExpected(const Expected& a, const Expected& b)
{
    return a.kind == b.kind && a.number == b.number && a.tuple == b.tuple;
}

enum class Scope { Every, Least, First, Last };

template <Scope S, std::vector<Expected> (*Inner)(const Reading&, const WordData*)>
std::vector<Expected> EachWord(const Reading& r, const WordData* w)
{
    const std::size_t members = Inner(r, w).size();
    const std::size_t words = r.words.size();
    if (words < 2 || words > kMostEachWords) return std::vector<Expected>(members, None());
    std::vector<Expected> out = Inner(WordReading(S == Scope::Last ? r.words.back() : r.words.front()), w);
    for (const Chars& word : r.words) {
        const std::vector<Expected> values = Inner(WordReading(word), w);
        for (std::size_t m = 0; m < members; ++m) {
            if (S == Scope::Every && !SameExpected(out[m], values[m])) out[m] = None();
            if (S == Scope::Least && out[m].kind == Expected::Kind::Number && values[m].number < out[m].number)
                out[m] = values[m];
        }
    }
    // A tuple is named as the word's, after the words it is taken from.
    const std::string scope = S == Scope::First ? "the first word: "
        : S == Scope::Last                      ? "the last word: "
                                                : "every word: ";
    for (Expected& e : out) {
        if (e.kind == Expected::Kind::Tuple) e.tuple = scope + e.tuple;
    }
    return out;
}

// Length, letter sum, Scrabble score, vowels: each word's against the one
// before (all alike, one more, more, one less, less; all of one length
// left out, a letter order member), then the first word's length against
// the second's.
inline std::vector<Expected> AcrossWords(const Reading& r)
{
    const std::size_t words = r.words.size();
    if (words < 2 || words > kMostEachWords) return std::vector<Expected>(21, Yes(false));
    std::vector<std::vector<Value>> measures;
    for (const Chars& word : r.words) {
        const std::vector<Expected> values = LetterValues(WordReading(word));
        measures.push_back({static_cast<Value>(word.size()), values[0].number, values[1].number,
                            static_cast<Value>(CountIn(word, "AEIOU"))});
    }
    std::vector<Expected> out;
    for (std::size_t m = 0; m < 4; ++m) {
        const auto all = [&](auto step) {
            for (std::size_t i = 1; i < words; ++i) {
                if (!step(measures[i - 1][m], measures[i][m])) return Yes(false);
            }
            return Yes(true);
        };
        if (m != 0) out.push_back(all([](Value a, Value b) { return a == b; }));
        out.push_back(all([](Value a, Value b) { return b == a + 1; }));
        out.push_back(all([](Value a, Value b) { return b > a; }));
        out.push_back(all([](Value a, Value b) { return b + 1 == a; }));
        out.push_back(all([](Value a, Value b) { return b < a; }));
    }
    out.push_back(Yes(measures[0][0] > measures[1][0]));
    out.push_back(Yes(measures[0][0] < measures[1][0]));
    return out;
}

inline constexpr Definition kDefinitions[] = {
    {"rule 1", Plain<Rule1>},
    {"rule 2", Plain<Rule2>},
    {"rule 3", Plain<Rule3>},
    {"rule 4", Plain<Rule4>},
    {"property", Plain<Properties>},
    {"letter values", Plain<LetterValues>},
    {"letter count", Plain<LetterCount>},
    {"different letters", Plain<DifferentLetters>},
    {"letter at a place", Plain<LetterAtPlace>},
    {"first letters", Plain<FirstLetters>},
    {"last letters", Plain<LastLetters>},
    {"length", Plain<Length>},
    {"words", Plain<WordCount>},
    {"word lengths", Plain<WordLengths>},
    {"runs", Plain<Runs>},
    {"neighbours", Plain<Neighbours>},
    {"letter order", Plain<LetterOrder>},
    {"doubled letters", Plain<Doubled>},
    {"letters used i times", Plain<UsedTimes>},
    {"most uses", Plain<MostUses>},
    {"tallies", Plain<Tallies>},
    {"no letter twice", Plain<NoLetterTwice>},
    {"spelled with a list", Plain<ListTiled>},
    {"begins with a list's item", Plain<ListBegins>},
    {"holds a list's items", Plain<ListHolds>},
    {"a list's item", Plain<ListItem>},
    {"middle letter", Plain<MiddleLetter>},
    {"middle letter in a set", Plain<MiddleInSet>},
    {"vowel pattern", Plain<VowelPattern>},
    {"a set against the rest", Plain<SetAgainstRest>},
    {"a set against another", Plain<SetAgainstSet>},
    {"doubled letters of a set", Plain<DoubledInSet>},
    {"a run that comes twice", Plain<RepeatedRun>},
    {"drop_anagram", DropAnagram},
    {"drop_anagram_letter", DropAnagramLetter},
    {"add_anagram", AddAnagram},
    {"add_anagram_letter", AddAnagramLetter},
    {"reversed_word", ReversedWord},
    {"beheaded_word", BeheadedWord},
    {"curtailed_word", CurtailedWord},
    {"hidden_category", HiddenCategory},
    {"category_word", CategoryWord},
    {"category_anagram", CategoryAnagram},
    {"every word: length", EachWord<Scope::Every, Plain<Length>>},
    {"every word: at least a length", EachWord<Scope::Least, Plain<Length>>},
    {"every word: at least a letter count", EachWord<Scope::Least, Plain<LetterCount>>},
    {"every word: letter at a place", EachWord<Scope::Every, Plain<LetterAtPlace>>},
    {"every word: middle letter", EachWord<Scope::Every, Plain<MiddleLetter>>},
    {"every word: middle letter in a set", EachWord<Scope::Every, Plain<MiddleInSet>>},
    {"every word: letter values", EachWord<Scope::Every, Plain<LetterValues>>},
    {"every word: vowel pattern", EachWord<Scope::Every, Plain<VowelPattern>>},
    {"every word: letter order", EachWord<Scope::Every, Plain<LetterOrder>>},
    {"every word: no letter twice", EachWord<Scope::Every, Plain<NoLetterTwice>>},
    {"every word: at least a doubled letter", EachWord<Scope::Least, Plain<Doubled>>},
    {"every word: a list's item", EachWord<Scope::Every, Plain<ListItem>>},
    {"every word: a category's word", EachWord<Scope::Every, CategoryWord>},
    {"every word: hides a category's word", EachWord<Scope::Every, HiddenCategory>},
    {"the first word: length", EachWord<Scope::First, Plain<Length>>},
    {"the first word: a list's item", EachWord<Scope::First, Plain<ListItem>>},
    {"the first word: a category's word", EachWord<Scope::First, CategoryWord>},
    {"the first word: letter order", EachWord<Scope::First, Plain<LetterOrder>>},
    {"the first word: letter values", EachWord<Scope::First, Plain<LetterValues>>},
    {"the last word: length", EachWord<Scope::Last, Plain<Length>>},
    {"the last word: a list's item", EachWord<Scope::Last, Plain<ListItem>>},
    {"the last word: a category's word", EachWord<Scope::Last, CategoryWord>},
    {"the last word: letter order", EachWord<Scope::Last, Plain<LetterOrder>>},
    {"the last word: letter values", EachWord<Scope::Last, Plain<LetterValues>>},
    {"across the words", Plain<AcrossWords>},
};

inline std::string Shown(const Expected& e)
{
    switch (e.kind) {
        case Expected::Kind::None:
            return "no value";
        case Expected::Kind::Number:
            return std::to_string(e.number);
        case Expected::Kind::Tuple:
            return "\"" + e.tuple + "\"";
    }
    return {};
}

// Where the reading of `phrase` (through `reading`, which may have read
// others before) and every family of the table, with the small word data,
// part from the plain definitions; `nfc` is `phrase` decoded and in NFC.
// Empty when all agree.
inline std::vector<std::string> Disagreements(features::PhraseReading& reading, std::string_view phrase,
                                              const Chars& nfc)
{
    const WordData& words = SmallWords();
    const features::FeatureData data = words.Data();
    std::vector<std::string> found;
    const Reading plain = Read(nfc);
    const features::Phrase& read = reading.Read(phrase);

    const auto& rules = read.Rules();
    if (!std::equal(rules.chars.begin(), rules.chars.end(), plain.chars.begin(), plain.chars.end()))
        found.push_back("the rules' reading differs");
    if (!std::equal(read.Letters().begin(), read.Letters().end(), plain.letters.begin(), plain.letters.end()))
        found.push_back("the letters differ");
    bool sameWords = read.WordCount() == plain.words.size();
    for (std::size_t w = 0; sameWords && w < plain.words.size(); ++w) {
        const auto word = read.Word(w);
        sameWords = std::equal(word.begin(), word.end(), plain.words[w].begin(), plain.words[w].end());
    }
    if (!sameWords) found.push_back("the words differ");
    for (std::size_t a = 0; a < 26; ++a) {
        const auto uses = std::count(plain.letters.begin(), plain.letters.end(), static_cast<Char>('A' + a));
        if (read.Tally()[a] != static_cast<std::size_t>(uses))
            found.push_back(std::string("the tally of ") + static_cast<char>('A' + a) + " differs");
    }

    for (const features::Family* family : features::Families()) {
        const auto definition = std::find_if(std::begin(kDefinitions), std::end(kDefinitions),
                                             [&](const Definition& d) { return d.family == family->id; });
        if (definition == std::end(kDefinitions)) {
            found.push_back("family '" + std::string(family->id) + "' has no plain definition");
            continue;
        }
        // Without the word data, the families that read it have no members.
        if (family->members({}) != definition->values(plain, nullptr).size())
            found.push_back("family '" + std::string(family->id) + "' has members without its data");
        const std::vector<Expected> expected = definition->values(plain, &words);
        const std::size_t members = family->members(data);
        if (members != expected.size()) {
            found.push_back("family '" + std::string(family->id) + "' has " + std::to_string(members) +
                            " members, plainly " + std::to_string(expected.size()));
            continue;
        }
        std::vector<Value> values(members, 0);
        family->evaluate(read, data, values);
        for (std::size_t m = 0; m < members; ++m) {
            const Value v = values[m];
            const Expected& e = expected[m];
            std::string given = v == features::kNoValue ? "no value" : std::to_string(v);
            bool agree = false;
            switch (e.kind) {
                case Expected::Kind::None:
                    agree = v == features::kNoValue;
                    break;
                case Expected::Kind::Number:
                    agree = v == e.number;
                    break;
                case Expected::Kind::Tuple:
                    if (v != features::kNoValue) {
                        given = "\"" + family->name(m, features::Agreement::Same, v, data) + "\"";
                        agree = given == Shown(e);
                    }
                    break;
            }
            if (!agree) {
                found.push_back("family '" + std::string(family->id) + "' member " + std::to_string(m) + ": " + given +
                                ", plainly " + Shown(e));
            }
        }
    }
    return found;
}

}  // namespace vowlix::feature_reference
