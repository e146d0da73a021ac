// Two features at once: the pair's chance from the random phrases that hold
// both, the corrections, the gain over either part, and pairs the random
// phrases hold alike.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "puzzle/features/chance.h"
#include "puzzle/features/pairs.h"

namespace vowlix::features {
namespace {

constexpr std::size_t kDrawn = 4000;

// The random phrases from..to-1 hold it.
HeldBits Held(std::vector<std::pair<std::size_t, std::size_t>> ranges)
{
    HeldBits bits((kDrawn + 63) / 64, 0);
    for (const auto& [from, to] : ranges) {
        for (std::size_t i = from; i < to; ++i) bits[i / 64] |= std::uint64_t{1} << (i % 64);
    }
    return bits;
}

FoundFeature Single(const char* name, double chance, Agreement agreement = Agreement::Holds)
{
    FoundFeature f;
    f.name = name;
    f.chance = chance;
    f.agreement = agreement;
    f.value = 1;
    return f;
}

TEST(Pairs, RatedByTheRandomPhrasesThatHoldBothAndCorrected)
{
    // A: 400 random phrases; B: 440, 40 of them A's too.
    const std::vector<FoundFeature> singles = {Single("A", -2), Single("B", -2)};
    const std::vector<HeldBits> held = {Held({{0, 400}}), Held({{0, 40}, {400, 800}})};
    const std::vector<std::vector<Value>> values(2);
    const std::vector<FoundFeature> pairs = Pairs(singles, held, values, kDrawn, 6);
    ASSERT_EQ(pairs.size(), 1u);
    // One pair tried: no correction for it.
    EXPECT_NEAR(*pairs[0].chance, 6 * std::log10(40.5 / 4001), 1e-9);
    EXPECT_EQ(pairs[0].name, "B, and A");  // the commoner part first
    ASSERT_EQ(pairs[0].parts.size(), 2u);
    EXPECT_EQ(pairs[0].parts[0].name, "B");
    EXPECT_EQ(pairs[0].parts[1].name, "A");
}

TEST(Pairs, AThirdFeatureAndAValueToShareAreCorrectedFor)
{
    // C agrees by the same value, which the random phrases give in three
    // ways; three pairs are tried.
    std::vector<FoundFeature> singles = {Single("A", -2), Single("B", -2), Single("C", -2, Agreement::Same)};
    const std::vector<HeldBits> held = {Held({{0, 400}}), Held({{0, 40}, {400, 800}}), Held({{0, 100}})};
    std::vector<Value> c(kDrawn, 7);
    for (std::size_t i = 0; i < 100; ++i) c[i] = 1;
    c[3000] = kNoValue;
    c[3001] = 9;
    const std::vector<std::vector<Value>> values = {{}, {}, c};
    const std::vector<FoundFeature> pairs = Pairs(singles, held, values, kDrawn, 6);
    const auto pair =
        std::find_if(pairs.begin(), pairs.end(), [](const FoundFeature& f) { return f.name == "B, and A"; });
    ASSERT_NE(pair, pairs.end());
    EXPECT_NEAR(*pair->chance, 6 * std::log10(40.5 / 4001) + std::log10(3.0), 1e-9);
    // A and C: C's 100, all A's too; B and C: the 40 that A and B hold,
    // which stays as A and B, of the commoner parts.
    for (const FoundFeature& f : pairs) EXPECT_EQ(f.parts.size(), 2u);
    const auto withC = std::count_if(pairs.begin(), pairs.end(), [](const FoundFeature& f) {
        return f.parts[0].name == "C" || f.parts[1].name == "C";
    });
    EXPECT_EQ(withC, 1);
    EXPECT_EQ(pairs.size(), 2u);
}

TEST(Pairs, KeptOnlyWhenMuchRarerThanEitherPart)
{
    const std::vector<HeldBits> held = {Held({{0, 400}}), Held({{0, 40}, {400, 800}})};
    const std::vector<std::vector<Value>> values(2);
    const double pair = 6 * std::log10(40.5 / 4001);
    // A part that is within 10^4 of the pair already says it.
    EXPECT_TRUE(Pairs(std::vector{Single("A", pair + 3.9), Single("B", -2)}, held, values, kDrawn, 6).empty());
    EXPECT_EQ(Pairs(std::vector{Single("A", pair + 4.1), Single("B", -2)}, held, values, kDrawn, 6).size(), 1u);
    // Nothing to pair with one feature or none.
    EXPECT_TRUE(Pairs(std::vector{Single("A", -2)}, std::vector<HeldBits>{held[0]}, std::vector<std::vector<Value>>(1),
                      kDrawn, 6)
                    .empty());
    EXPECT_TRUE(Pairs({}, {}, {}, kDrawn, 6).empty());
}

TEST(Pairs, ThoseTheRandomPhrasesHoldAlikeAreOne)
{
    // B and B' are held by the same random phrases; with A both pairs are
    // alike, and the one of the commoner parts stays: A and B' (B' is held
    // by more random phrases on its own than B).
    const std::vector<FoundFeature> singles = {Single("A", -2), Single("B", -2), Single("B'", -2)};
    const std::vector<HeldBits> held = {Held({{0, 400}}), Held({{0, 40}, {400, 800}}), Held({{0, 40}, {400, 900}})};
    const std::vector<FoundFeature> pairs = Pairs(singles, held, std::vector<std::vector<Value>>(3), kDrawn, 6);
    std::vector<std::string> names;
    for (const FoundFeature& f : pairs) names.push_back(f.name);
    EXPECT_EQ(std::count(names.begin(), names.end(), "B', and A"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "B, and A"), 0);
}

}  // namespace
}  // namespace vowlix::features
