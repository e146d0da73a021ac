// Letters at places, and the words' first and last letters.
#include "puzzle/features/family_places.h"

#include "puzzle/features/family_helpers.h"
#include "puzzle/features/phrase.h"

namespace vowlix::features {
namespace {

// Reads single letters of a phrase by position: counted from the start or the end, in the middle,
// and at the edges of its words. The Family constants at the end each pair an Evaluate function,
// which writes one value per member to out, with a Name function that words the same member, so
// the two must number members alike. Place and middle values are the letters themselves, or
// kNoValue where there is none; the edge and set members are yes or no.
constexpr std::size_t kFromStart = 8;
constexpr std::size_t kFromEnd = 6;

void EvaluatePlace(const Phrase& phrase, const FeatureData&, std::span<Value> out)
{
    const std::span<const Char> letters = phrase.Letters();
    // Start and end places overlap in a short phrase: CAT gives C, A, T in out[0] to out[2] and T,
    // A, C in out[8] to out[10], and the other eight members hold kNoValue.
    for (std::size_t j = 0; j < kFromStart; ++j) out[j] = j < letters.size() ? letters[j] : kNoValue;
    for (std::size_t j = 0; j < kFromEnd; ++j) {
        out[kFromStart + j] = j < letters.size() ? letters[letters.size() - 1 - j] : kNoValue;
    }
}

std::string PlaceName(std::size_t member, Agreement, Value value, const FeatureData&)
{
    const std::string letter = CharText(value);
    if (member < kFromStart)
        return member == 0 ? "the first letter is " + letter : "letter " + Number(Value(member) + 1) + " is " + letter;
    // Undoes the kFromStart offset of EvaluatePlace: member 9 has back 1 and is "letter 2 from the
    // end".
    const std::size_t back = member - kFromStart;
    if (back == 0) return "the last letter is " + letter;
    return "letter " + Number(Value(back) + 1) + " from the end is " + letter;
}

// Members: every word's letter alike; each the letter after the one
// before; then in each named set. Phrases of fewer than two words hold
// none of them.
std::size_t EdgeMembers(const FeatureData&) { return 2 + ClassCount(); }

template <bool First>
void EvaluateEdges(const Phrase& phrase, const FeatureData&, std::span<Value> out)
{
    const std::size_t words = phrase.WordCount();
    const auto edge = [&](std::size_t w) {
        const std::span<const Char> word = phrase.Word(w);
        // Both calls need a word of at least one letter.
        return First ? word.front() : word.back();
    };
    // Later steps only clear these flags, so a phrase of no word or one word ends with both false.
    bool alike = words >= 2, consecutive = words >= 2;
    for (std::size_t w = 0; w < words; ++w) {
        const Char c = edge(w);
        alike = alike && c == edge(0);
        // The w == 0 test comes first so that w - 1 can't wrap round. First letters A, B, C run
        // on, but A, C do not, nor does Z go on to A.
        consecutive = consecutive && (w == 0 || (c == edge(w - 1) + 1 && AlphabetIndex(c) < 26));
    }
    out[0] = alike;
    out[1] = consecutive;
    for (std::size_t s = 0; s < ClassCount(); ++s) {
        const std::uint32_t bits = ClassBits()[s];
        bool inside = words >= 2;
        for (std::size_t w = 0; w < words && inside; ++w) {
            const std::size_t a = AlphabetIndex(edge(w));
            // A letter outside A-Z has index 26 and is in no set, so one such word edge makes the
            // member false.
            inside = a < 26 && (bits >> a & 1);
        }
        out[2 + s] = inside;
    }
}

template <bool First>
std::string EdgeName(std::size_t member, Agreement, Value, const FeatureData&)
{
    const std::string side = First ? "begins" : "ends";
    if (member == 0) return "every word " + side + " with the same letter";
    if (member == 1)
        return First ? "the words' first letters run on in the alphabet"
                     : "the words' last letters run on in the alphabet";
    return "every word " + side + " with one of " + ClassText(member - 2);
}

// The middle letter of an odd number of letters; an even number has none.
Char Middle(std::span<const Char> letters) { return letters.size() % 2 == 1 ? letters[letters.size() / 2] : 0; }

void EvaluateMiddle(const Phrase& phrase, const FeatureData&, std::span<Value> out)
{
    // 0 stands for no middle letter, which also covers an empty phrase, as its length 0 is even.
    const Char c = Middle(phrase.Letters());
    out[0] = c != 0 ? c : kNoValue;
}

std::string MiddleName(std::size_t, Agreement, Value value, const FeatureData&)
{
    return "the middle letter is " + CharText(value);
}

std::size_t MiddleSetMembers(const FeatureData&) { return ClassCount(); }

void EvaluateMiddleSet(const Phrase& phrase, const FeatureData&, std::span<Value> out)
{
    const std::size_t a = AlphabetIndex(Middle(phrase.Letters()));
    for (std::size_t s = 0; s < ClassCount(); ++s) out[s] = a < 26 && (ClassBits()[s] >> a & 1);
}

std::string MiddleSetName(std::size_t member, Agreement, Value, const FeatureData&)
{
    return "the middle letter is one of " + ClassText(member);
}

}  // namespace

const Family kMiddleLetter = {"middle letter", Kind::Value, Fixed<1>, EvaluateMiddle, MiddleName};
const Family kMiddleInSet = {"middle letter in a set", Kind::YesNo, MiddleSetMembers, EvaluateMiddleSet, MiddleSetName};
const Family kLetterAtPlace = {"letter at a place", Kind::Value, Fixed<kFromStart + kFromEnd>, EvaluatePlace,
                               PlaceName};
const Family kWordStarts = {"first letters", Kind::YesNo, EdgeMembers, EvaluateEdges<true>, EdgeName<true>};
const Family kWordEnds = {"last letters", Kind::YesNo, EdgeMembers, EvaluateEdges<false>, EdgeName<false>};

}  // namespace vowlix::features
