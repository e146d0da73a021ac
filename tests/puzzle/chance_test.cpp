// The arithmetic of chance against exact binomials, and the random phrases
// base rates are measured on: the same every run, shaped as asked.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/features/base_rate.h"
#include "puzzle/features/chance.h"

namespace vowlix::features {
namespace {

// Checks Log10Tail, Log10Sum and SmoothedRate against slower arithmetic, and RandomPhrases against
// the shapes and words it is given. Choose and Tail form the reference for the tail: they work in
// plain probabilities and exact integers, which limits them to small n, so far smaller tails are
// held to closed formulas instead. For the phrases, Words lends kBase to the generator as views,
// and Split takes each phrase apart again to be compared with kBase.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// C(n, k) for n up to 60, exactly, from Pascal's triangle.
std::uint64_t Choose(std::size_t n, std::size_t k)
{
    std::vector<std::uint64_t> row = {1};
    for (std::size_t i = 1; i <= n; ++i) {
        // Both ends of a row are 1 and stay so; only the inside is summed, so {1, 3, 3, 1} leads
        // to {1, 4, 6, 4, 1}.
        std::vector<std::uint64_t> next(i + 1, 1);
        for (std::size_t j = 1; j < i; ++j) next[j] = row[j - 1] + row[j];
        row = next;
    }
    return row[k];
}

// P(X >= n - misses) for X ~ Binomial(n, p), summed term by term.
long double Tail(std::size_t n, long double p, std::size_t misses)
{
    long double sum = 0;
    // With misses at n or above the sum starts at 0, since n - misses would wrap around. For n =
    // 3, p = 0.5 and one miss it adds k = 2 and 3: 3/8 + 1/8 = 0.5.
    for (std::size_t k = misses >= n ? 0 : n - misses; k <= n; ++k) {
        sum += static_cast<long double>(Choose(n, k)) * std::pow(p, static_cast<long double>(k)) *
            std::pow(1 - p, static_cast<long double>(n - k));
    }
    return sum;
}

TEST(Chance, TailMatchesTheExactBinomialSum)
{
    for (const double p : {0.001, 0.05, 0.3, 0.5, 0.77, 0.999, 1.0}) {
        for (std::size_t n = 0; n <= 60; n += n < 10 ? 1 : 5) {
            for (std::size_t misses = 0; misses <= n + 1; ++misses) {
                SCOPED_TRACE("n " + std::to_string(n) + ", p " + std::to_string(p) + ", misses " +
                             std::to_string(misses));
                const double exact = static_cast<double>(std::log10(Tail(n, p, misses)));
                // The tolerance grows with the logarithm: 60 hits at 0.001 give -180, where 1.8e-7
                // is allowed.
                EXPECT_NEAR(Log10Tail(n, p, misses), exact, 1e-9 * std::max(1.0, -exact));
            }
        }
    }
}

TEST(Chance, TailsFarBelowWhatADoubleHolds)
{
    // With no misses the tail is p^n, whatever its size.
    EXPECT_NEAR(Log10Tail(1000, 1e-6, 0), -6000, 1e-9);
    EXPECT_NEAR(Log10Tail(1000000, 0.5, 0), 1000000 * std::log10(0.5), 1e-6);
    // One miss allowed: p^n + n p^(n-1) (1 - p).
    const double p = 1e-5;
    // p^499 is taken out of both terms, as the powers themselves are 0 in a double: 499 * -5 +
    // log10(499.995) is about -2492.3.
    const double expected = 499 * std::log10(p) + std::log10(p + 500 * (1 - p));
    EXPECT_NEAR(Log10Tail(500, p, 1), expected, 1e-9);
}

TEST(Chance, TailGrowsWithMissesAndWithTheRate)
{
    for (std::size_t misses = 0; misses < 20; ++misses) {
        EXPECT_LE(Log10Tail(20, 0.1, misses), Log10Tail(20, 0.1, misses + 1));
        EXPECT_LE(Log10Tail(20, 0.1, misses), Log10Tail(20, 0.2, misses));
        EXPECT_LE(Log10Tail(20, 0.1, misses), 0);
    }
    EXPECT_EQ(Log10Tail(20, 0.1, 20), 0);
    EXPECT_EQ(Log10Tail(0, 0.1, 0), 0);
    EXPECT_EQ(Log10Tail(5, 1.0, 0), 0);
}

TEST(Chance, SumOfPowers)
{
    EXPECT_EQ(Log10Sum({}), -kInfinity);
    // Taking the largest term out of the sum would give infinity minus infinity here, which is
    // NaN.
    const std::vector<double> none = {-kInfinity, -kInfinity};
    EXPECT_EQ(Log10Sum(none), -kInfinity);
    const std::vector<double> cases[] = {
        {-2.5}, {-1, -1}, {-3, -kInfinity, -2}, {0, -20}, {-0.3, -0.7, -1.2, -5}, {-12, -11.5, -13},
    };
    for (const std::vector<double>& terms : cases) {
        double sum = 0;
        for (const double t : terms) sum += std::pow(10.0, t);
        EXPECT_NEAR(Log10Sum(terms), std::log10(sum), 1e-12);
    }
    // Terms whose powers are all 0 as doubles.
    const std::vector<double> tiny = {-400, -400, -401};
    // With 10^-400 taken out, 1 + 1 + 0.1 = 2.1 is left.
    EXPECT_NEAR(Log10Sum(tiny), -400 + std::log10(2.1), 1e-12);
}

TEST(Chance, SmoothedRateIsNeverImpossibleNorCertain)
{
    EXPECT_EQ(SmoothedRate(0, 0), 0.5);
    EXPECT_GT(SmoothedRate(0, kSamples), 0);
    EXPECT_LT(SmoothedRate(kSamples, kSamples), 1);
    EXPECT_DOUBLE_EQ(SmoothedRate(2000, 4000), 0.5);
}

std::vector<std::string_view> Words(const std::vector<std::string>& phrase) { return {phrase.begin(), phrase.end()}; }

std::vector<std::string> Split(const std::string& phrase)
{
    // A doubled, leading or trailing space gives an empty word, which the search in kBase then
    // rejects.
    std::vector<std::string> words(1);
    for (const char c : phrase) {
        if (c == ' ') {
            words.emplace_back();
        } else {
            words.back() += c;
        }
    }
    return words;
}

const std::vector<std::string> kBase = {"ant", "bee", "cat", "dog", "eel", "fox", "gnu"};

TEST(RandomPhrases, ShapedAsAsked)
{
    const std::vector<std::string_view> base = Words(kBase);
    const std::vector<std::size_t> shapes = {1, 3, 0, 2};
    const std::vector<std::string> phrases = RandomPhrases(base, shapes, 41);
    ASSERT_EQ(phrases.size(), 41u);
    for (std::size_t i = 0; i < phrases.size(); ++i) {
        const std::vector<std::string> words = Split(phrases[i]);
        // The shapes are used in turn, and a shape of 0 still gives one word: phrase 2 has one
        // word, phrase 5 has three.
        EXPECT_EQ(words.size(), std::max<std::size_t>(shapes[i % shapes.size()], 1)) << phrases[i];
        for (const std::string& w : words) EXPECT_NE(std::find(kBase.begin(), kBase.end(), w), kBase.end()) << w;
    }
    EXPECT_TRUE(RandomPhrases({}, shapes, 10).empty());
    EXPECT_TRUE(RandomPhrases(base, {}, 10).empty());
    EXPECT_TRUE(RandomPhrases(base, shapes, 0).empty());
}

TEST(RandomPhrases, TheSameOnEveryRun)
{
    const std::vector<std::string_view> base = Words(kBase);
    const std::vector<std::size_t> shapes = {2};
    const std::vector<std::string> first = RandomPhrases(base, shapes, 500);
    EXPECT_EQ(RandomPhrases(base, shapes, 500), first);
    // And on every system: the generator is our own.
    const std::vector<std::string> start(first.begin(), first.begin() + 4);
    // These depend on the order of kBase as well as on the generator, so a change to either breaks
    // them.
    EXPECT_EQ(start, (std::vector<std::string>{"gnu eel", "eel bee", "fox fox", "eel cat"}));
    // A shorter draw is the longer one's start.
    const std::vector<std::string> fewer = RandomPhrases(base, shapes, 100);
    EXPECT_TRUE(std::equal(fewer.begin(), fewer.end(), first.begin()));
}

TEST(RandomPhrases, EveryWordDrawnAboutEquallyOften)
{
    const std::vector<std::string_view> base = Words(kBase);
    const std::vector<std::size_t> shapes = {1};
    std::map<std::string, std::size_t> drawn;
    for (const std::string& phrase : RandomPhrases(base, shapes, 7000)) ++drawn[phrase];
    ASSERT_EQ(drawn.size(), kBase.size());
    for (const auto& [word, times] : drawn) {
        // 7000 draws over seven words give 1000 each on average with a standard deviation of about
        // 29, so the bounds lie some five of those away. The draw is fixed, so the result does not
        // vary between runs.
        EXPECT_GT(times, 850u) << word;
        EXPECT_LT(times, 1150u) << word;
    }
}

}  // namespace
}  // namespace vowlix::features
