// Fuzzes the phrase properties and rules 3 and 4 against plain definitions
// written here from their names (the characters read by the reference's own
// decoder and NFC through ICU): every property on every phrase, and both
// rules with a random letter set, phrase after phrase through one reader;
// and the phrase search over two columns against a plain walk of its runs.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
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
#include "puzzle/phrase_search.h"

namespace {

using reference::Char;
using Chars = std::vector<Char>;

// Pieces that make the properties bite: runs of the alphabet, element
// symbols, doubled letters, "[" after "Z".
constexpr std::string_view kPropertyPieces[] = {"h", "He", "og", "N", "c", "d", "ef", "x", "yz",
                                                "[", "aa", "Ts", "b", "r", "s", "q",  "j", "  "};

// Joins at most `most` pieces and stops early once the input bytes run out, so the result may be
// empty. The two-blank piece gives phrases with empty stretches between words, which the word
// splitting in Plain has to skip.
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

// Upper case is enough because Normalised has already raised a-z; accented characters and kByte
// values fall outside the range.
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
        // The upper and lower case codes lie 32 apart, so "He" becomes "HE", the form normalised
        // phrases have.
        for (char& c : s) c = static_cast<char>(c >= 'a' ? c - 32 : c);
        symbols.insert(s);
    }
    // A symbol left out, or two that became equal when upper-cased, would make the set smaller
    // than the number of known elements.
    FUZZ_CHECK(symbols.size() == 118);
    return symbols;
}

// Tries every symbol at `from`, remembering the places that cannot be split.
bool Splits(const std::string& letters, std::size_t from, std::vector<bool>& dead)
{
    // Built on the first call and shared by all later ones, recursion included.
    static const std::set<std::string> symbols = Symbols();
    // Must come before the lookup in `dead`, which has no entry for the position just past the
    // last letter.
    if (from == letters.size()) return true;
    if (dead[from]) return false;
    for (const std::string& symbol : symbols) {
        // Near the end compare sees only the letters that remain, so a symbol longer than the rest
        // simply doesn't match.
        if (letters.compare(from, symbol.size(), symbol) == 0 && Splits(letters, from + symbol.size(), dead))
            return true;
    }
    // Whether the rest splits depends on `from` alone, so each position is worked through once and
    // long phrases don't branch without limit. For "HEX", taking H leaves "EX" and taking HE
    // leaves "X"; both places go dead, then place 0, and the answer is false.
    dead[from] = true;
    return false;
}

bool SpelledWithSymbols(const Chars& chars)
{
    // An empty phrase is refused here because Splits would accept it at once. Requiring A to Z
    // also means the narrowing to char below loses nothing.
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
    // The different numbers of occurrences: "ABAB" gives {2}, so all characters repeat equally
    // often, while "AAB" gives {1, 2} and fails that property.
    std::set<std::size_t> counts;
    for (const auto& [c, n] : times) counts.insert(n);
    bool doubled = false, run = false;
    // Adding to i, not subtracting from the unsigned size, keeps this loop and the next from
    // wrapping round on an empty phrase.
    for (std::size_t i = 0; i + 1 < chars.size(); ++i) doubled = doubled || chars[i] == chars[i + 1];
    for (std::size_t i = 0; i + 2 < chars.size(); ++i) {
        run = run ||
            (IsLetter(chars[i]) && IsLetter(chars[i + 2]) && chars[i + 1] == chars[i] + 1 &&
             chars[i + 2] == chars[i] + 2);
    }
    std::set<Char> firsts;
    std::set<std::size_t> lengths;
    // front() needs words that aren't empty; Plain erases the empty ones before calling.
    for (const Chars& w : words) {
        firsts.insert(w.front());
        lengths.insert(w.size());
    }
    // The order is fixed: entry i becomes bit i, and Plain copies it to properties[i]. An empty
    // phrase holds the first three only (sorted up, sorted down, no repeats), giving bits 7.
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

// What the plain definitions give a phrase: the twelve properties' values,
// then rule 3's number and rule 4's outcome for the letter set.
struct PlainValues {
    // Starts at zero because Plain adds the letter sum into the last entry.
    std::array<std::int64_t, vowlix::kPhrasePropertyCount> properties{};
    std::int64_t distinct = 0;
    bool balances = false;
};

PlainValues Plain(const std::string& letterSet, const std::string& phrase)
{
    const Chars chars = reference::Normalised(phrase, true);
    // One word exists from the start so that back() is valid for the first character. Two blanks
    // in a row, or one at either end, leave empty words that are erased below.
    std::vector<Chars> words(1);
    for (const Char c : reference::Normalised(phrase, false)) {
        if (c == ' ') {
            words.emplace_back();
        } else {
            words.back().push_back(c);
        }
    }
    words.erase(std::remove_if(words.begin(), words.end(), [](const Chars& w) { return w.empty(); }), words.end());

    PlainValues plain;
    const std::uint32_t held = Held(chars, words);
    // Stops one short of the end: the last entry is no yes/no property but the sum of letter
    // places, filled next. "CAB" gives 3 + 1 + 2 = 6, and other characters add 0.
    for (std::size_t i = 0; i + 1 < plain.properties.size(); ++i) plain.properties[i] = (held >> i) & 1;
    for (const Char c : chars) plain.properties.back() += IsLetter(c) ? c - 'A' + 1 : 0;

    // Rules 3 and 4: members are the characters the set lists, as ApplyRule
    // reads it.
    const Chars set = reference::Normalised(letterSet, false);
    std::set<Char> distinct;
    std::size_t members = 0;
    // A character listed twice in the set still counts once per occurrence in the phrase. With set
    // "AE", "ABCA" has two members, one distinct, and balances 2 against 2; an empty phrase
    // balances 0 against 0.
    for (const Char c : chars) {
        if (std::find(set.begin(), set.end(), c) == set.end()) continue;
        ++members;
        distinct.insert(c);
    }
    plain.distinct = static_cast<std::int64_t>(distinct.size());
    plain.balances = members == chars.size() - members;
    return plain;
}

void CheckPhrase(vowlix::PhraseReader& reader, const std::string& letterSet, const std::string& phrase)
{
    const PlainValues plain = Plain(letterSet, phrase);
    const vowlix::PhraseChars& read = reader.Read(phrase);
    const Chars chars = reference::Normalised(phrase, true);
    // Compared first, so that a difference in reading the characters shows up here and not as a
    // wrong property.
    FUZZ_CHECK(std::equal(read.chars.begin(), read.chars.end(), chars.begin(), chars.end()));
    FUZZ_CHECK(vowlix::EvaluateProperties(read) == plain.properties);
    const vowlix::MemberSet prepared(letterSet);
    FUZZ_CHECK(static_cast<std::int64_t>(vowlix::DistinctMembers(prepared, read)) == plain.distinct);
    FUZZ_CHECK(vowlix::BalancesMembers(prepared, read) == plain.balances);
    std::size_t members = 0;
    // A new MemberSet for each character gives a count that owes nothing to earlier calls on
    // `prepared`.
    for (const Char c : chars) members += vowlix::MemberSet(letterSet).Holds(c);
    FUZZ_CHECK(vowlix::MemberCount(prepared, read) == members);
}

// Every event of the phrase search, and what a plain walk over the runs in
// report order says it must be.
class Events final : public vowlix::SearchSink, public vowlix::PropertySink {
public:
    // Both interfaces write to this one list, so the order between rule and property events is
    // compared too. The strings must match those PlainSearch builds, character for character.
    std::vector<std::string> told;
    void LeftFailed(std::int32_t rule, std::int64_t, std::int64_t word, bool count, std::string_view) override
    {
        told.push_back(std::to_string(rule) + (count ? " count" : " true/false") + " failed " + std::to_string(word));
    }
    void LeftPassed(std::int32_t rule, std::int64_t) override { told.push_back(std::to_string(rule) + " passed"); }
    void Solution(std::int32_t rule, std::int64_t, std::size_t index, std::string_view) override
    {
        told.push_back(std::to_string(rule) + " solution " + std::to_string(index));
    }
    void NoSolution(std::int32_t rule, std::int64_t) override { told.push_back(std::to_string(rule) + " none"); }
    // The "p" keeps property 3 apart from rule 3.
    void LeftFailed(std::size_t p, std::int64_t word, std::string_view) override
    {
        told.push_back("p" + std::to_string(p) + " failed " + std::to_string(word));
    }
    void LeftPassed(std::size_t p) override { told.push_back("p" + std::to_string(p) + " passed"); }
    void Solution(std::size_t p, std::size_t index, std::string_view) override
    {
        told.push_back("p" + std::to_string(p) + " solution " + std::to_string(index));
    }
    void NoSolution(std::size_t p) override { told.push_back("p" + std::to_string(p) + " none"); }
};

std::vector<std::string> PlainSearch(const std::string& letterSet, const std::vector<std::string>& left,
                                     const std::vector<std::string>& right, bool rule3, bool rule4,
                                     const std::vector<std::size_t>& properties)
{
    std::vector<PlainValues> leftValues, rightValues;
    for (const std::string& phrase : left) leftValues.push_back(Plain(letterSet, phrase));
    for (const std::string& phrase : right) rightValues.push_back(Plain(letterSet, phrase));
    std::vector<std::string> told;
    // A run: its name in the events, its value of a phrase, and whether it
    // agrees by sharing the first left phrase's value.
    const auto run = [&](const std::string& name, auto value, bool counts, bool rule) {
        // With no left phrases there is no first value to share, so the reference is 0: the run
        // passes, and a count run then accepts right phrases whose value is 0.
        const std::int64_t reference = left.empty() || !counts ? 0 : value(leftValues[0]);
        for (std::size_t w = 0; w < left.size(); ++w) {
            const std::int64_t v = value(leftValues[w]);
            // In a count run the first phrase sets the reference and can't fail. Values 2, 2, 3
            // fail at word 3, and the run ends there without looking at the right column.
            if (counts ? (w == 0 || v == reference) : v != 0) continue;
            told.push_back(name + (rule ? (counts ? " count" : " true/false") : "") + " failed " +
                           std::to_string(w + 1));
            return;
        }
        told.push_back(name + " passed");
        bool solved = false;
        for (std::size_t i = 0; i < right.size(); ++i) {
            const std::int64_t v = value(rightValues[i]);
            if (counts ? v != reference : v == 0) continue;
            // Right phrases are numbered from 0, whereas failed left words are numbered from 1.
            told.push_back(name + " solution " + std::to_string(i));
            solved = true;
        }
        if (!solved) told.push_back(name + " none");
    };
    if (rule3)
        run(
            "3", [](const PlainValues& v) { return v.distinct; }, true, true);
    if (rule4)
        run(
            "4", [](const PlainValues& v) { return std::int64_t{v.balances}; }, false, true);
    for (const std::size_t p : properties) {
        run(
            "p" + std::to_string(p), [p](const PlainValues& v) { return v.properties[p]; },
            vowlix::kPhraseProperties[p].kind == vowlix::PropertyKind::Sum, false);
    }
    return told;
}

// A column of a few phrases, as its lines and as the box's text.
std::vector<std::string> Column(FuzzedDataProvider& data, std::string& text)
{
    std::vector<std::string> lines;
    const auto count = data.ConsumeIntegralInRange<std::size_t>(0, 5);
    for (std::size_t i = 0; i < count; ++i) {
        std::string line = Text(data, 8);
        // A line feed inside the line would split it in two, and a trailing carriage return before
        // "\n" would look like part of the line ending. Either way the lines and the text would
        // disagree.
        line.erase(std::remove(line.begin(), line.end(), '\n'), line.end());
        while (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        // Each line gets its own ending, the last one too, so an empty phrase still takes up a
        // line in the text.
        text += line + (data.ConsumeBool() ? "\r\n" : "\n");
    }
    return lines;
}

void CheckSearch(FuzzedDataProvider& data, const std::string& letterSet)
{
    std::string leftText, rightText;
    const std::vector<std::string> left = Column(data, leftText);
    const std::vector<std::string> right = Column(data, rightText);
    vowlix::PhraseSearchInput input;
    input.rule3 = data.ConsumeBool();
    input.rule4 = data.ConsumeBool();
    input.letterSets = {letterSet};
    const auto wanted = data.ConsumeIntegral<std::uint16_t>();
    for (std::size_t p = 0; p < vowlix::kPhrasePropertyCount; ++p) {
        if ((wanted >> p) & 1) input.properties.push_back(p);
    }
    input.leftText = leftText;
    input.rightText = rightText;
    // The right column cut into a few pieces, read in turn.
    input.pieces = data.ConsumeIntegralInRange<std::size_t>(1, 5);
    Events events;
    vowlix::RunPhraseSearch(input, events, events);
    FUZZ_CHECK(events.told == PlainSearch(letterSet, left, right, input.rule3, input.rule4, input.properties));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    // Read before the choice of mode, so both kinds of check use it. In the phrase loop below,
    // Text takes at least one byte for its piece count, so the loop ends.
    const std::string letterSet = Text(data, 12);
    if (data.ConsumeBool()) {
        CheckSearch(data, letterSet);
        return 0;
    }
    // One reader for several phrases: nothing of one may reach the next.
    vowlix::PhraseReader reader;
    while (data.remaining_bytes() > 0) CheckPhrase(reader, letterSet, Text(data, 40));
    return 0;
}
