// Discovery over the table of feature families: which features the left
// column's phrases share (all, all but a few, or a group of them), how
// unlikely each is by chance, and which right phrases share it too.
//
// Seam to the front ends: the columns come in as their boxes' texts, the
// base word list as its lines, and the outcome goes back whole, ranked, for
// them to write (discovery_text.h writes it for a person). No I/O here.
//
// A feature's base rate is the share of random phrases shaped like the left
// column (base_rate.h) that hold it; its chance, the probability that the
// left phrases hold it so by chance (chance.h): for "the same value" summed
// over every value the random phrases take, and multiplied by the number of
// members its family has, since each had the same chance to fit. Rarest
// first; with a right column, the features that pick some right phrases but
// not all come before the rest. Pairs of features every left phrase holds
// are rated so too (pairs.h). A feature whose chance is above 1 in 2 is
// left out: it fits random phrases as often as not. Without a base list,
// every feature, fewest solutions first.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "puzzle/alternation_groups.h"
#include "puzzle/count_subsets.h"
#include "puzzle/features/feature.h"
#include "puzzle/features/feature_data.h"

namespace vowlix::features {

// log10 of 1 in 2: a feature whose chance is higher is left out.
inline constexpr double kNoise = -0.30103;

struct DiscoverInput {
    std::string_view leftText;
    std::optional<std::string_view> rightText;  // none: the left column alone
    FeatureData data;
    // The base word list's lines; empty: no base rates.
    std::span<const std::string_view> baseLines;
    // Features all but at most `misses` left phrases hold.
    std::size_t misses = 0;
    // Above 0: groups of this many left phrases that share a feature.
    std::size_t group = 0;
    // Which families and members are tried (all by default): the rules
    // 1-4, and the phrase properties by their place in kPhraseProperties;
    // `everyFamily` false keeps only those.
    std::array<bool, 4> rules{true, true, true, true};
    std::vector<bool> properties;  // empty: every property
    bool everyFamily = true;
    // Pairs of features every left phrase holds (pairs.h), with base rates,
    // every family and nothing allowed to miss, in no groups.
    bool pairs = true;
    // Threads for the right column; 0 as many as the processors.
    std::size_t threads = 0;
    // How many of each feature's solutions are kept (all are counted): a
    // person reads the first few, JSON wants every one.
    std::size_t keptSolutions = SIZE_MAX;
    // Set from another thread to stop early; the outcome then says so.
    const std::atomic<bool>* cancel = nullptr;
};

struct FoundFeature {
    // For two at once, the first part's; its parts say what it is.
    std::size_t family = 0;  // in Families()
    std::size_t member = 0;
    Agreement agreement = Agreement::Holds;
    Value value = 0;  // the shared value, or k for "at least k"
    std::string name;
    std::vector<std::size_t> misses;  // left phrases (from 0) that miss it
    std::vector<std::size_t> group;   // with a group size: the group's phrases
    std::optional<double> chance;     // log10; none without base rates
    // The right phrases that hold it, in column order, a text that stood
    // earlier left out; the first keptSolutions of them, and how many.
    std::vector<std::string_view> solutions;
    std::size_t solutionCount = 0;
    // Two at once: the features it is made of, each held where it is.
    std::vector<FoundFeature> parts;
};

struct DiscoverOutcome {
    std::vector<std::string_view> left;  // the left phrases, as typed
    std::size_t rightLines = 0;
    bool withRight = false;
    bool baseRates = false;
    std::size_t misses = 0;  // as asked
    std::size_t group = 0;
    bool cancelled = false;
    std::vector<FoundFeature> features;  // in rank order
    // Rule 1 and rule 2 for any letter set, when those rules are tried.
    std::string letters;  // the left alphabet as text
    std::size_t letterCount = 0;
    std::optional<EqualTotalSets> fitting;
    std::optional<AlternationGroups> groups;
    std::vector<std::string_view> groupSolutions;  // right phrases the groups let alternate
};

DiscoverOutcome Discover(const DiscoverInput& input);

// True when the outcome holds a feature whose chance, corrected for how
// many were tried, is below 1 in 1,000: one that stands out from chance.
bool SomethingStandsOut(const DiscoverOutcome& outcome);

}  // namespace vowlix::features
