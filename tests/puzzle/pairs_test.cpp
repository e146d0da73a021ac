// Two features at once: the pair's chance from the random phrases that hold
// both, the corrections, what each part must say beside the other, and
// pairs the random phrases hold alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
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

// Every part's family of one member, unless given.
std::vector<std::size_t> Sizes(std::size_t n) { return std::vector<std::size_t>(n, 1); }

TEST(Pairs, RatedByTheRandomPhrasesThatHoldBothAndCorrected)
{
    // A: 400 random phrases; B: 440, 40 of them A's too.
    const std::vector<FoundFeature> singles = {Single("A", -2), Single("B", -2)};
    const std::vector<HeldBits> held = {Held({{0, 400}}), Held({{0, 40}, {400, 800}})};
    const std::vector<std::vector<Value>> values(2);
    const std::vector<FoundFeature> pairs = Pairs(singles, held, values, Sizes(2), kDrawn, 6);
    ASSERT_EQ(pairs.size(), 1u);
    // Families of one member, no value to share: no correction.
    EXPECT_NEAR(*pairs[0].chance, 6 * std::log10(40.5 / 4001), 1e-9);
    EXPECT_EQ(pairs[0].name, "B, and A");  // the commoner part first
    ASSERT_EQ(pairs[0].parts.size(), 2u);
    EXPECT_EQ(pairs[0].parts[0].name, "B");
    EXPECT_EQ(pairs[0].parts[1].name, "A");
}

TEST(Pairs, EachPartsFamilyAndValueToShareAreCorrectedFor)
{
    // C agrees by the same value, which the random phrases give in three
    // ways, and its family has ten members; A's has two.
    std::vector<FoundFeature> singles = {Single("A", -2), Single("B", -2), Single("C", -2, Agreement::Same)};
    const std::vector<HeldBits> held = {Held({{0, 400}}), Held({{0, 40}, {400, 800}}), Held({{40, 70}, {800, 830}})};
    std::vector<Value> c(kDrawn, 7);
    for (std::size_t i = 0; i < 100; ++i) c[i] = 1;
    c[3000] = kNoValue;
    c[3001] = 9;
    const std::vector<std::vector<Value>> values = {{}, {}, c};
    const std::vector<FoundFeature> pairs = Pairs(singles, held, values, std::vector<std::size_t>{2, 1, 10}, kDrawn, 6);
    const auto named = [&](const char* name) {
        return std::find_if(pairs.begin(), pairs.end(), [&](const FoundFeature& f) { return f.name == name; });
    };
    ASSERT_NE(named("B, and A"), pairs.end());
    EXPECT_NEAR(*named("B, and A")->chance, 6 * std::log10(40.5 / 4001) + std::log10(2.0), 1e-9);
    ASSERT_NE(named("A, and C"), pairs.end());
    EXPECT_NEAR(*named("A, and C")->chance, 6 * std::log10(30.5 / 4001) + std::log10(2.0 * 10 * 3), 1e-9);
}

TEST(Pairs, KeptOnlyWhenEachPartSaysMore)
{
    const std::vector<HeldBits> held = {Held({{0, 400}}), Held({{0, 40}, {400, 800}})};
    const std::vector<std::vector<Value>> values(2);
    const double pair = 6 * std::log10(40.5 / 4001);
    // A part as rare as the pair already says it.
    EXPECT_TRUE(Pairs(std::vector{Single("A", pair), Single("B", -2)}, held, values, Sizes(2), kDrawn, 6).empty());
    EXPECT_EQ(Pairs(std::vector{Single("A", pair + 0.1), Single("B", -2)}, held, values, Sizes(2), kDrawn, 6).size(),
              1u);
    // B holds nine in ten random phrases, A's as often as the rest: six
    // left phrases that hold A hold it by chance as often as not.
    const std::vector<HeldBits> common = {Held({{0, 400}}), Held({{0, 360}, {400, 3640}})};
    EXPECT_TRUE(Pairs(std::vector{Single("A", -5), Single("B", -0.31)}, common, values, Sizes(2), kDrawn, 6).empty());
    // C is held wherever A is: A says nothing beside it.
    const std::vector<HeldBits> within = {Held({{0, 400}}), Held({{0, 100}})};
    EXPECT_TRUE(Pairs(std::vector{Single("A", -2), Single("C", -9)}, within, values, Sizes(2), kDrawn, 6).empty());
    // Nothing to pair with one feature or none.
    EXPECT_TRUE(Pairs(std::vector{Single("A", -2)}, std::vector<HeldBits>{held[0]}, std::vector<std::vector<Value>>(1),
                      Sizes(1), kDrawn, 6)
                    .empty());
    EXPECT_TRUE(Pairs({}, {}, {}, {}, kDrawn, 6).empty());
}

TEST(Pairs, ThoseTheRandomPhrasesHoldAlikeAreOne)
{
    // B and B' are held by the same random phrases as A's; with A both
    // pairs are alike. Of families alike, the pair of the commoner parts
    // stays: A and B' (B' is held by more random phrases on its own than
    // B); B's family of fewer members makes A and B the rarer.
    const std::vector<FoundFeature> singles = {Single("A", -2), Single("B", -2), Single("B'", -2)};
    const std::vector<HeldBits> held = {Held({{0, 400}}), Held({{0, 40}, {400, 800}}), Held({{0, 40}, {400, 900}})};
    const auto names = [&](std::vector<std::size_t> sizes) {
        std::vector<std::string> kept;
        for (const FoundFeature& f : Pairs(singles, held, std::vector<std::vector<Value>>(3), sizes, kDrawn, 6))
            kept.push_back(f.name);
        return kept;
    };
    const std::vector<std::string> alike = names(Sizes(3));
    EXPECT_EQ(std::count(alike.begin(), alike.end(), "B', and A"), 1);
    EXPECT_EQ(std::count(alike.begin(), alike.end(), "B, and A"), 0);
    const std::vector<std::string> plainer = names({1, 1, 4});
    EXPECT_EQ(std::count(plainer.begin(), plainer.end(), "B', and A"), 0);
    EXPECT_EQ(std::count(plainer.begin(), plainer.end(), "B, and A"), 1);
}

}  // namespace
}  // namespace vowlix::features
