// Summing a phrase's letters by two scales. A letter outside A-Z counts 0.
#include "puzzle/features/family_values.h"

#include "puzzle/features/family_helpers.h"
#include "puzzle/features/phrase.h"

namespace vowlix::features {
namespace {

// English Scrabble tiles, A to Z.
constexpr int kScrabble[26] = {1, 3, 3, 2, 1, 4, 2, 4, 1, 8, 5, 1, 3, 1, 1, 3, 10, 1, 1, 1, 1, 4, 4, 8, 4, 10};

void EvaluateValues(const Phrase& p, const FeatureData&, std::span<Value> out)
{
    Value sum = 0, scrabble = 0;
    for (std::size_t a = 0; a < 26; ++a) {
        sum += static_cast<Value>(p.Tally()[a]) * static_cast<Value>(a + 1);
        scrabble += static_cast<Value>(p.Tally()[a]) * kScrabble[a];
    }
    out[0] = sum;
    out[1] = scrabble;
}

std::string ValuesName(std::size_t member, Agreement, Value v, const FeatureData&)
{
    return member == 0 ? "the same letter sum, " + Number(v) : "the same Scrabble score, " + Number(v);
}

}  // namespace

const Family kLetterValues = {"letter values", Kind::Value, Fixed<2>, EvaluateValues, ValuesName};

}  // namespace vowlix::features
