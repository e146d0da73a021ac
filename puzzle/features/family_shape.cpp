// A phrase's shape, read from its letters and words.
#include "puzzle/features/family_shape.h"

#include <algorithm>
#include <vector>

#include "puzzle/features/family_helpers.h"
#include "puzzle/features/phrase.h"

namespace vowlix::features {
namespace {

// Turns a phrase's letters and words into values for its shape: sizes, runs and patterns of
// vowels, and the order of neighbouring letters. The Family constants at the end each pair an
// Evaluate function, which writes to out, with a Name function that puts a value into words. The
// two must agree on the order of members and, where several numbers are packed into one value, on
// the bit layout. The vowel tests rest on this one mask, so a change here alters both the runs and
// the vowel pattern.
constexpr std::uint32_t kVowels = LetterBits("AEIOU");

bool IsVowel(Char c) { return AlphabetIndex(c) < 26 && (kVowels >> AlphabetIndex(c) & 1); }
// Y counts as a consonant. A letter outside A-Z is neither vowel nor consonant, so it ends both
// kinds of run in EvaluateRuns, yet EvaluatePattern writes it as a C.
bool IsConsonant(Char c) { return AlphabetIndex(c) < 26 && !IsVowel(c); }

void EvaluateLength(const Phrase& p, const FeatureData&, std::span<Value> out)
{
    out[0] = static_cast<Value>(p.Letters().size());
}

std::string LengthName(std::size_t, Agreement a, Value v, const FeatureData&)
{
    return (a == Agreement::AtLeast ? "at least " : "") + Counted(v, "letter", "letters");
}

void EvaluateWordCount(const Phrase& p, const FeatureData&, std::span<Value> out)
{
    out[0] = static_cast<Value>(p.WordCount());
}

std::string WordCountName(std::size_t, Agreement a, Value v, const FeatureData&)
{
    return (a == Agreement::AtLeast ? "at least " : "") + Counted(v, "word", "words");
}

// Up to seven words of up to 255 letters, a byte each, below the number of
// words; longer phrases have no value.
constexpr std::size_t kMostWords = 7;

void EvaluateWordLengths(const Phrase& p, const FeatureData&, std::span<Value> out)
{
    const std::size_t words = p.WordCount();
    out[0] = kNoValue;
    if (words == 0 || words > kMostWords) return;
    // The word count sits on top of the lengths: words of 5 and 5 letters pack to hexadecimal
    // 20505. Seven words need 56 bits for lengths and 3 for the count.
    Value packed = static_cast<Value>(words);
    for (std::size_t w = 0; w < words; ++w) {
        const std::size_t length = p.Word(w).size();
        // A longer word would spill into the byte above; out[0] already holds kNoValue here.
        if (length > 255) return;
        packed = packed << 8 | static_cast<Value>(length);
    }
    out[0] = packed;
}

std::string WordLengthsName(std::size_t, Agreement, Value v, const FeatureData&)
{
    // The width must stay the eight bits EvaluateWordLengths packs with.
    const TupleText lengths = UnpackedTuple(v, 8);
    return lengths.parts == 1 ? "one word of " + lengths.text + " letters" : "words of " + lengths.text + " letters";
}

void EvaluateRuns(const Phrase& p, const FeatureData&, std::span<Value> out)
{
    Value vowels = 0, consonants = 0, v = 0, c = 0;
    for (const Char ch : p.Letters()) {
        // Each counter falls back to 0 at a letter not of its kind, and the maximum is taken at
        // every letter, so a run that reaches the end counts too. QUEUE gives 4 vowels and 1
        // consonant.
        v = IsVowel(ch) ? v + 1 : 0;
        c = IsConsonant(ch) ? c + 1 : 0;
        vowels = std::max(vowels, v);
        consonants = std::max(consonants, c);
    }
    out[0] = vowels;
    out[1] = consonants;
}

std::string RunsName(std::size_t member, Agreement a, Value v, const FeatureData&)
{
    const std::string what = member == 0 ? "vowels" : "consonants";
    if (a == Agreement::AtLeast) return "a run of at least " + Number(v) + " " + what;
    return "the longest run of " + what + ": " + Number(v);
}

void EvaluatePairs(const Phrase& p, const FeatureData&, std::span<Value> out)
{
    Value up = 0, down = 0, next = 0, before = 0;
    const std::span<const Char> l = p.Letters();
    for (std::size_t i = 1; i < l.size(); ++i) {
        // Compares code points strictly, so a doubled letter counts neither way: ABBA has one pair
        // up, one down, one next and one before.
        up += l[i - 1] < l[i];
        down += l[i - 1] > l[i];
        // Next in A-Z only: neighbouring code points beyond it (E acute,
        // E circumflex; a capital and its small letter) are not.
        const bool az = AlphabetIndex(l[i - 1]) < 26 && AlphabetIndex(l[i]) < 26;
        next += az && l[i] == l[i - 1] + 1;
        before += az && l[i] + 1 == l[i - 1];
    }
    out[0] = up;
    out[1] = down;
    out[2] = next;
    out[3] = before;
}

std::string PairsName(std::size_t member, Agreement a, Value v, const FeatureData&)
{
    // Listed in the order EvaluatePairs fills out, as the member number picks the text.
    static constexpr std::string_view kWhat[] = {
        "neighbouring letters in alphabet order",
        "neighbouring letters in reverse alphabet order",
        "neighbouring letters next in the alphabet (AB)",
        "neighbouring letters next in reverse (BA)",
    };
    return (a == Agreement::AtLeast ? "at least " : "") + Number(v) + " " + std::string(kWhat[member]);
}

// Members: in order, in reverse order, rising then falling, falling then
// rising, reads the same backwards, first letter = last, word chain, all
// words of one length.
void EvaluateOrder(const Phrase& p, const FeatureData&, std::span<Value> out)
{
    const std::span<const Char> l = p.Letters();
    // Where the letters stop rising (never falling), and stop falling.
    std::size_t rise = 1, fall = 1;
    while (rise < l.size() && l[rise - 1] <= l[rise]) ++rise;
    while (fall < l.size() && l[fall - 1] >= l[fall]) ++fall;
    // Checks from the pair (i - 1, i) to the end, so i must be at least 1; rise and fall start at
    // 1 and meet that. Equal neighbours pass.
    const auto fallsFrom = [&](std::size_t i) {
        for (; i < l.size(); ++i) {
            if (l[i - 1] < l[i]) return false;
        }
        return true;
    };
    const auto risesFrom = [&](std::size_t i) {
        for (; i < l.size(); ++i) {
            if (l[i - 1] > l[i]) return false;
        }
        return true;
    };
    const bool some = !l.empty();
    // rise starts at 1, which is past the end of an empty phrase, so without some it would count
    // as ordered. A single letter, or one letter repeated, holds both this and the next member.
    out[0] = some && rise >= l.size();
    out[1] = some && fall >= l.size();
    // The first comparison refuses phrases already in order, and l[0] < l[rise - 1] asks for a
    // real rise: BBA has rise 2 but B equals B, so it fails. ABBA has rise 3 and only falls after
    // it, so it holds.
    out[2] = rise < l.size() && rise >= 2 && l[0] < l[rise - 1] && fallsFrom(rise);
    out[3] = fall < l.size() && fall >= 2 && l[0] > l[fall - 1] && risesFrom(fall);
    // Only the first half is compared with the letters from the back; the middle letter of an odd
    // length needs no partner. A single letter compares nothing and holds.
    out[4] = some && std::equal(l.begin(), l.begin() + static_cast<std::ptrdiff_t>(l.size() / 2), l.rbegin());
    // Two letters are asked for because a single one is always its own first and last.
    out[5] = l.size() >= 2 && l.front() == l.back();
    bool chain = p.WordCount() >= 2;
    // EAT TOAST chains on the T. The loop stops at the first break.
    for (std::size_t w = 1; w < p.WordCount() && chain; ++w) chain = p.Word(w).front() == p.Word(w - 1).back();
    out[6] = chain;
    bool sameLengths = p.WordCount() >= 2;
    for (std::size_t w = 1; w < p.WordCount() && sameLengths; ++w) sameLengths = p.Word(w).size() == p.Word(0).size();
    out[7] = sameLengths;
}

std::string OrderName(std::size_t member, Agreement, Value, const FeatureData&)
{
    static constexpr std::string_view kNames[] = {
        "letters in alphabetical order",
        "letters in reverse alphabetical order",
        "letters rise, then fall",
        "letters fall, then rise",
        "letters read the same backwards",
        "the same first and last letter",
        "each word begins with the letter the one before ended with",
        "all words of the same length",
    };
    return std::string(kNames[member]);
}

// Vowels (AEIOU) and the other letters as bits, first letter highest,
// below a 1 that marks where the pattern starts: up to 62 letters.
void EvaluatePattern(const Phrase& p, const FeatureData&, std::span<Value> out)
{
    const std::span<const Char> l = p.Letters();
    out[0] = kNoValue;
    // 62 letters and the marking 1 take 63 bits.
    if (l.empty() || l.size() > 62) return;
    // Without this 1, consonants at the start would vanish as leading zeros, and C and CC would
    // both be 0. CAT becomes binary 1010, which is 10.
    Value packed = 1;
    for (const Char c : l) packed = packed << 1 | IsVowel(c);
    out[0] = packed;
}

std::string PatternName(std::size_t, Agreement, Value v, const FeatureData&)
{
    std::string pattern;
    // The lowest bit is the last letter, so letters are put in at the front, and the loop ends
    // when only the marking 1 is left: 10 reads back as CVC.
    for (Value rest = v; rest > 1; rest >>= 1) pattern.insert(pattern.begin(), (rest & 1) != 0 ? 'V' : 'C');
    return "vowels (V) and other letters (C) in the pattern " + pattern;
}

}  // namespace

const Family kVowelPattern = {"vowel pattern", Kind::Value, Fixed<1>, EvaluatePattern, PatternName};
const Family kLength = {"length", Kind::Count, Fixed<1>, EvaluateLength, LengthName};
const Family kWordCount = {"words", Kind::Count, Fixed<1>, EvaluateWordCount, WordCountName};
const Family kWordLengths = {"word lengths", Kind::Value, Fixed<1>, EvaluateWordLengths, WordLengthsName};
const Family kRuns = {"runs", Kind::Count, Fixed<2>, EvaluateRuns, RunsName};
const Family kPairs = {"neighbours", Kind::Count, Fixed<4>, EvaluatePairs, PairsName};
// The eight must match both the members EvaluateOrder writes and the texts in OrderName.
const Family kLetterOrder = {"letter order", Kind::YesNo, Fixed<8>, EvaluateOrder, OrderName};

}  // namespace vowlix::features
