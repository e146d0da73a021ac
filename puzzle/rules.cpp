// Rule evaluation. ApplyRule brings both texts into NFC first (a copy is
// made only for a text that may need it), then the rules walk the phrase's
// bytes once, through per-byte tables of the letter set that already hold
// ApplyRule's upper-casing and blank skipping, which reads exactly what a
// normalised copy would hold. Only bytes from 0x80 up are decoded into
// characters, and only where the set could hold them. Letter sets are
// prepared once and kept while the same set comes in again, as it does for
// every phrase of a search run.
#include "puzzle/rules.h"

#include <numeric>

#include "puzzle/letter_set.h"
#include "puzzle/nfc.h"
#include "puzzle/text.h"

namespace vowlix {
namespace {

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

template <Reading R>
void Count(std::string_view phrase, const LetterSet& set, TResultRec& result)
{
    result.Counts.assign(set.Length() + 1, 0);
    result.ResultType = kCountResult;
    std::int32_t* counts = result.Counts.data();
    const auto& positions = set.BytePositions(R);
    const unsigned char* bytes = Bytes(phrase);
    const std::size_t size = phrase.size();
    // Every character lands in its element; non-members land in element 0,
    // which is then overwritten with the total. No branch per character.
    if (set.AsciiOnly()) {
        // No byte from 0x80 up can be part of a member: no decoding needed.
        for (std::size_t i = 0; i < size; ++i) ++counts[positions[bytes[i]]];
    } else {
        for (std::size_t pos = 0; pos < size;) {
            if (bytes[pos] < 0x80) {
                ++counts[positions[bytes[pos++]]];
            } else {
                ++counts[set.Position(NextChar(phrase, pos))];
            }
        }
    }
    counts[0] = std::accumulate(counts + 1, counts + result.Counts.size(), std::int32_t{0});
}

template <Reading R>
void Alternate(std::string_view phrase, const LetterSet& set, TResultRec& result)
{
    result.Counts.resize(set.Length() + 1);
    result.ResultType = kTrueFalseResult;
    result.Passed = true;
    const auto& classes = set.ByteClasses(R);
    const unsigned char* bytes = Bytes(phrase);
    const std::size_t size = phrase.size();
    unsigned previous = LetterSet::kSkipped;  // no character yet
    for (std::size_t pos = 0; pos < size;) {
        unsigned current = classes[bytes[pos]];
        if (current == LetterSet::kDecode) {
            current = set.Position(NextChar(phrase, pos)) != 0 ? LetterSet::kMember : LetterSet::kNonMember;
        } else {
            ++pos;
            if (current == LetterSet::kSkipped) continue;
        }
        if (current == previous) {
            result.Passed = false;
            return;
        }
        previous = current;
    }
}

// The prepared form of the letter set last asked for, upper-cased or as it
// stands.
const LetterSet& PreparedSet(std::string_view text, Reading reading)
{
    struct Cache {
        std::string text;
        Reading reading = Reading::AsGiven;
        bool valid = false;
        LetterSet set;
    };
    thread_local Cache cache;
    if (!cache.valid || cache.reading != reading || cache.text != text) {
        cache.text.assign(text);
        cache.reading = reading;
        cache.set.Assign(reading == Reading::Normalised ? UpperCased(Nfc(text)) : std::string(text));
        cache.valid = true;
    }
    return cache.set;
}

}  // namespace

std::string InvalidRuleMessage(std::int32_t ruleNumber) { return "Invalid rule number" + std::to_string(ruleNumber); }

void ApplyRule(std::int32_t ruleNumber, std::string_view letterSet, std::string_view phrase, TResultRec& result,
               const ShowMessage& showMessage)
{
    if (ruleNumber != 1 && ruleNumber != 2) {
        if (showMessage) showMessage(InvalidRuleMessage(ruleNumber));
        return;
    }
    // NFC comes before upper-casing: "e" + U+0301 must become the letter
    // U+00E9 that a set lists, not "E" + U+0301.
    thread_local std::string normalised;
    if (ToNfc(phrase, normalised)) phrase = normalised;
    switch (ruleNumber) {
        case 1:
            Count<Reading::Normalised>(phrase, PreparedSet(letterSet, Reading::Normalised), result);
            break;
        case 2:
            Alternate<Reading::Normalised>(phrase, PreparedSet(letterSet, Reading::Normalised), result);
            break;
    }
}

void CountLetters(std::string_view phrase, std::string_view letterSet, TResultRec& result)
{
    Count<Reading::AsGiven>(phrase, PreparedSet(letterSet, Reading::AsGiven), result);
}

void CheckAlternation(std::string_view phrase, std::string_view letterSet, TResultRec& result)
{
    Alternate<Reading::AsGiven>(phrase, PreparedSet(letterSet, Reading::AsGiven), result);
}

}  // namespace vowlix
