// Rule evaluation. The phrase is never copied: the rules walk its
// characters once, and ApplyRule's walk upper-cases and skips blanks on the
// way, which reads exactly what a normalised copy would hold. Letter sets
// are prepared once and kept while the same set comes in again, as it does
// for every phrase of a search run.
#include "puzzle/rules.h"

#include "puzzle/letter_set.h"
#include "puzzle/text.h"

namespace vowlix {
namespace {

// Calls visit(c) for each character of `text` until it returns false. With
// Normalise, blanks are skipped and a-z are upper-cased first.
template <bool Normalise, class Visit>
void ForEachChar(std::string_view text, Visit&& visit)
{
    for (std::size_t pos = 0; pos < text.size();) {
        const auto byte = static_cast<unsigned char>(text[pos]);
        Char c;
        if (byte < 0x80) {
            ++pos;
            c = byte;
        } else {
            c = NextChar(text, pos);
        }
        if constexpr (Normalise) {
            if (c == kBlank) continue;
            c = UpperChar(c);
        }
        if (!visit(c)) return;
    }
}

template <bool Normalise>
void Count(std::string_view phrase, const LetterSet& set, TResultRec& result)
{
    result.Counts.assign(set.Length() + 1, 0);
    result.ResultType = kCountResult;
    std::int32_t* counts = result.Counts.data();
    ForEachChar<Normalise>(phrase, [&](Char c) {
        if (const std::int32_t p = set.Position(c)) {
            ++counts[p];
            ++counts[0];
        }
        return true;
    });
}

template <bool Normalise>
void Alternate(std::string_view phrase, const LetterSet& set, TResultRec& result)
{
    result.Counts.resize(set.Length() + 1);
    result.ResultType = kTrueFalseResult;
    result.Passed = true;
    int previous = -1;  // class of the character before: 1 set, 0 non-set
    ForEachChar<Normalise>(phrase, [&](Char c) {
        const int current = set.Position(c) != 0 ? 1 : 0;
        if (current == previous) {
            result.Passed = false;
            return false;
        }
        previous = current;
        return true;
    });
}

// The prepared form of the letter set last asked for, upper-cased or as it
// stands.
const LetterSet& PreparedSet(std::string_view text, bool upperCase)
{
    struct Cache {
        std::string text;
        bool upperCase = false;
        bool valid = false;
        LetterSet set;
    };
    thread_local Cache cache;
    if (!cache.valid || cache.upperCase != upperCase || cache.text != text) {
        cache.text.assign(text);
        cache.upperCase = upperCase;
        cache.set.Assign(upperCase ? UpperCased(text) : std::string(text));
        cache.valid = true;
    }
    return cache.set;
}

}  // namespace

std::string InvalidRuleMessage(std::int32_t ruleNumber)
{
    return "Invalid rule number" + std::to_string(ruleNumber);
}

void ApplyRule(std::int32_t ruleNumber, std::string_view letterSet, std::string_view phrase,
               TResultRec& result, const ShowMessage& showMessage)
{
    switch (ruleNumber) {
    case 1:
        Count<true>(phrase, PreparedSet(letterSet, true), result);
        break;
    case 2:
        Alternate<true>(phrase, PreparedSet(letterSet, true), result);
        break;
    default:
        if (showMessage) showMessage(InvalidRuleMessage(ruleNumber));
        break;
    }
}

void CountLetters(std::string_view phrase, std::string_view letterSet, TResultRec& result)
{
    Count<false>(phrase, PreparedSet(letterSet, false), result);
}

void CheckAlternation(std::string_view phrase, std::string_view letterSet, TResultRec& result)
{
    Alternate<false>(phrase, PreparedSet(letterSet, false), result);
}

}  // namespace vowlix
