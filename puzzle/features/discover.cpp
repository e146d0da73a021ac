// Discovery: the left column against every family, then the survivors'
// base rates, then the right column, read once for all of them.
#include "puzzle/features/discover.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <thread>
#include <optional>

#include "puzzle/box_lines.h"
#include "puzzle/char_text.h"
#include "puzzle/features/base_rate.h"
#include "puzzle/features/chance.h"
#include "puzzle/features/families.h"
#include "puzzle/features/family_letters.h"
#include "puzzle/features/pairs.h"
#include "puzzle/features/repeated_lines.h"
#include "puzzle/features/family_rules.h"
#include "puzzle/features/family_values.h"
#include "puzzle/features/phrase.h"
#include "puzzle/left_column.h"
#include "puzzle/line_pieces.h"
#include "puzzle/run_on_threads.h"
#include "puzzle/phrase_properties.h"

namespace vowlix::features {
namespace {

// Every tried family's values for a list of phrases: values[f] holds
// phrase after phrase, members() values each.
struct ColumnValues {
    std::vector<std::size_t> members;  // by family; 0 for one not tried
    std::vector<std::vector<Value>> values;
    std::vector<std::size_t> words;  // each phrase's number of words

    Value At(std::size_t f, std::size_t phrase, std::size_t member) const
    {
        return values[f][phrase * members[f] + member];
    }
};

bool Tried(const DiscoverInput& input, const Family& family, std::size_t member)
{
    const std::int32_t rule = RuleOf(family);
    if (rule != 0) return input.rules[static_cast<std::size_t>(rule - 1)];
    const auto property = [&](std::size_t p) {
        return input.properties.empty() || (p < input.properties.size() && input.properties[p]);
    };
    if (&family == &kProperties) return property(member);
    // The letter sum is the last property.
    if (&family == &kLetterValues && member == 0 && (!input.everyFamily || !input.properties.empty()))
        return property(kPhrasePropertyCount - 1);
    return input.everyFamily;
}

// Families with at least one member tried, and their member counts.
std::vector<std::size_t> MemberCounts(const DiscoverInput& input)
{
    std::vector<std::size_t> counts;
    for (const Family* family : Families()) {
        std::size_t n = family->members(input.data);
        bool any = false;
        for (std::size_t m = 0; m < n && !any; ++m) any = Tried(input, *family, m);
        counts.push_back(any ? n : 0);
    }
    return counts;
}

// `onRead`, if any, also gets each phrase's reading.
template <class Phrases>
ColumnValues Evaluate(const Phrases& phrases, const std::vector<std::size_t>& members, const FeatureData& data,
                      const std::function<void(std::size_t, const Phrase&)>& onRead = {})
{
    ColumnValues column;
    column.members = members;
    column.values.resize(members.size());
    for (std::size_t f = 0; f < members.size(); ++f) column.values[f].resize(phrases.size() * members[f]);
    PhraseReading reading;
    for (std::size_t i = 0; i < phrases.size(); ++i) {
        const Phrase& phrase = reading.Read(phrases[i]);
        column.words.push_back(phrase.WordCount());
        if (onRead) onRead(i, phrase);
        for (std::size_t f = 0; f < members.size(); ++f) {
            if (members[f] == 0) continue;
            Families()[f]->evaluate(phrase, data,
                                    std::span<Value>(column.values[f]).subspan(i * members[f], members[f]));
        }
    }
    return column;
}

bool Holds(Agreement agreement, Value feature, Value value)
{
    if (value == kNoValue) return false;
    switch (agreement) {
        case Agreement::Holds:
            return value == 1;
        case Agreement::Same:
            return value == feature;
        case Agreement::AtLeast:
            return value >= feature;
    }
    return false;
}

// The features at least `needed` of the left phrases hold, each with the
// phrases that miss it.
std::vector<FoundFeature> Candidates(const DiscoverInput& input, const ColumnValues& left, std::size_t phrases,
                                     std::size_t needed)
{
    std::vector<FoundFeature> found;
    const auto add = [&](std::size_t f, std::size_t m, Agreement agreement, Value value) {
        FoundFeature feature;
        feature.family = f;
        feature.member = m;
        feature.agreement = agreement;
        feature.value = value;
        for (std::size_t i = 0; i < phrases; ++i) {
            if (Holds(agreement, value, left.At(f, i, m))) {
                feature.group.push_back(i);
            } else {
                feature.misses.push_back(i);
            }
        }
        found.push_back(std::move(feature));
    };
    for (std::size_t f = 0; f < Families().size(); ++f) {
        const Family& family = *Families()[f];
        for (std::size_t m = 0; m < left.members[f]; ++m) {
            if (!Tried(input, family, m)) continue;
            std::vector<Value> values;
            for (std::size_t i = 0; i < phrases; ++i) {
                if (left.At(f, i, m) != kNoValue) values.push_back(left.At(f, i, m));
            }
            if (values.size() < needed || needed == 0) continue;
            if (family.kind == Kind::YesNo) {
                if (static_cast<std::size_t>(std::count(values.begin(), values.end(), 1)) >= needed)
                    add(f, m, Agreement::Holds, 1);
                continue;
            }
            if (family.kind != Kind::Least) {
                std::map<Value, std::size_t> tally;
                for (const Value v : values) ++tally[v];
                for (const auto& [v, n] : tally) {
                    if (n >= needed) add(f, m, Agreement::Same, v);
                }
            }
            if (family.kind == Kind::Value) continue;
            // At least k: the largest k that enough phrases reach, also when
            // two or more share it: "the same count" is rated over every
            // count, 0 among them, so that "one X each" would drown in the
            // random phrases that have none, where "at least one X" stands
            // out. One phrase's own count says nothing.
            std::sort(values.begin(), values.end(), std::greater<>());
            const Value k = values[needed - 1];
            const bool shared = values.front() == k && family.kind != Kind::Least;
            if (k >= 1 && (!shared || needed >= 2)) add(f, m, Agreement::AtLeast, k);
        }
    }
    return found;
}

// Each candidate's chance from the random phrases' values.
void Rate(std::vector<FoundFeature>& features, const ColumnValues& samples, std::size_t sampleCount,
          std::size_t phrases, std::size_t needed, const std::vector<std::size_t>& familySizes)
{
    const std::size_t misses = phrases - needed;
    for (FoundFeature& feature : features) {
        const std::size_t f = feature.family, m = feature.member;
        double chance = 0;
        // "None of" a letter or a set is a feature of its own, named before
        // the data are seen, as "at least k" is: rated by its own rate, not
        // summed with every count the phrases could have shared.
        const bool none = Families()[f] == &kLetterCount && feature.value == 0;
        if (feature.agreement == Agreement::Same && !none) {
            // The same value, whichever: summed over the values drawn.
            std::map<Value, std::size_t> tally;
            for (std::size_t i = 0; i < sampleCount; ++i) {
                const Value v = samples.At(f, i, m);
                if (v != kNoValue) ++tally[v];
            }
            std::vector<double> terms;
            for (const auto& [v, n] : tally) terms.push_back(Log10Tail(phrases, SmoothedRate(n, sampleCount), misses));
            if (tally.find(feature.value) == tally.end())
                terms.push_back(Log10Tail(phrases, SmoothedRate(0, sampleCount), misses));
            chance = std::min(0.0, Log10Sum(terms));
        } else {
            std::size_t hits = 0;
            for (std::size_t i = 0; i < sampleCount; ++i)
                hits += Holds(feature.agreement, feature.value, samples.At(f, i, m));
            chance = Log10Tail(phrases, SmoothedRate(hits, sampleCount), misses);
        }
        feature.chance =
            std::min(0.0, chance + std::log10(static_cast<double>(std::max<std::size_t>(familySizes[f], 1))));
    }
}

void Name(std::vector<FoundFeature>& features, const FeatureData& data)
{
    for (FoundFeature& f : features) f.name = Families()[f.family]->name(f.member, f.agreement, f.value, data);
}

// A right phrase holds a feature, or both parts of two at once, by its
// families' values.
bool HoldsAll(const FoundFeature& feature, const std::vector<std::vector<Value>>& values)
{
    if (feature.parts.empty()) return Holds(feature.agreement, feature.value, values[feature.family][feature.member]);
    return std::all_of(feature.parts.begin(), feature.parts.end(), [&](const FoundFeature& part) {
        return Holds(part.agreement, part.value, values[part.family][part.member]);
    });
}

// The right column in pieces, one thread each: every candidate's solutions,
// in column order, the first keptSolutions of them kept and all counted.
// With `column` and `groups`, also the right phrases that alternate under
// some letter set the groups allow.
void Solve(const DiscoverInput& input, std::vector<FoundFeature>& features, const LeftColumn* column,
           const AlternationGroups* groups, DiscoverOutcome& outcome)
{
    const std::string_view right = *input.rightText;
    std::vector<std::size_t> members(Families().size(), 0);
    // By family, the members the features read, when few enough of its
    // members to be worth evaluating one by one; else empty.
    std::vector<std::vector<std::size_t>> alone(Families().size());
    const auto want = [&](const FoundFeature& f) {
        members[f.family] = Families()[f.family]->members(input.data);
        std::vector<std::size_t>& wanted = alone[f.family];
        if (std::find(wanted.begin(), wanted.end(), f.member) == wanted.end()) wanted.push_back(f.member);
    };
    for (const FoundFeature& f : features) {
        want(f);
        for (const FoundFeature& part : f.parts) want(part);
    }
    for (std::size_t f = 0; f < alone.size(); ++f) {
        if (Families()[f]->evaluateOne == nullptr || 4 * alone[f].size() > members[f]) alone[f].clear();
    }
    const std::size_t wanted = input.threads != 0 ? input.threads : std::max(1u, std::thread::hardware_concurrency());
    const std::size_t pieces = std::min(wanted, std::max<std::size_t>(right.size() / (64 * 1024), 1));
    struct Piece {
        std::string_view text;
        std::vector<std::size_t> counts;                  // by feature
        std::vector<std::vector<std::string_view>> kept;  // by feature
        std::vector<std::string_view> alternating;
    };
    std::vector<Piece> cut;
    for (const std::string_view text : CutAtLineEnds(right, pieces)) cut.push_back(Piece{text, {}, {}, {}});
    std::vector<std::string_view> texts;
    for (const Piece& piece : cut) texts.push_back(piece.text);
    const std::vector<std::vector<std::uint8_t>> repeated = RepeatedLines(texts);
    outcome.rightLines = 0;
    for (const auto& flags : repeated) outcome.rightLines += flags.size();
    const auto run = [&](Piece& piece, const std::vector<std::uint8_t>& repeats) {
        piece.counts.assign(features.size(), 0);
        piece.kept.resize(features.size());
        PhraseReading reading;
        std::vector<std::vector<Value>> values(Families().size());
        for (std::size_t f = 0; f < members.size(); ++f) values[f].resize(members[f]);
        std::optional<GroupAlternation> alternation;
        if (groups != nullptr) alternation.emplace(*column, *groups);
        std::size_t index = 0;
        ForEachBoxLine(piece.text, [&](std::string_view text) {
            if (input.cancel && (index & 1023) == 0 && input.cancel->load(std::memory_order_relaxed)) return false;
            if (repeats[index++] != 0) return true;
            if (alternation && alternation->Alternates(text)) piece.alternating.push_back(text);
            const Phrase& phrase = reading.Read(text);
            for (std::size_t f = 0; f < members.size(); ++f) {
                if (members[f] == 0) continue;
                const Family& family = *Families()[f];
                if (alone[f].empty()) {
                    family.evaluate(phrase, input.data, values[f]);
                } else {
                    for (const std::size_t m : alone[f]) values[f][m] = family.evaluateOne(phrase, input.data, m);
                }
            }
            for (std::size_t i = 0; i < features.size(); ++i) {
                const FoundFeature& feature = features[i];
                if (!HoldsAll(feature, values)) continue;
                if (piece.counts[i]++ < input.keptSolutions) piece.kept[i].push_back(text);
            }
            return true;
        });
    };
    RunOnThreads(cut.size(), cut.size(), [&](std::size_t p) { run(cut[p], repeated[p]); });
    for (const Piece& piece : cut) {
        outcome.groupSolutions.insert(outcome.groupSolutions.end(), piece.alternating.begin(), piece.alternating.end());
        for (std::size_t i = 0; i < features.size(); ++i) {
            FoundFeature& f = features[i];
            f.solutionCount += piece.counts[i];
            for (const std::string_view text : piece.kept[i]) {
                if (f.solutions.size() < input.keptSolutions) f.solutions.push_back(text);
            }
        }
    }
}

void Rank(std::vector<FoundFeature>& features, const DiscoverOutcome& outcome)
{
    const auto picks = [&](const FoundFeature& f) {
        return outcome.withRight && f.solutionCount != 0 && f.solutionCount < outcome.rightLines;
    };
    std::stable_sort(features.begin(), features.end(), [&](const FoundFeature& a, const FoundFeature& b) {
        const bool pa = picks(a), pb = picks(b);
        if (pa != pb) return pa;
        if (a.chance && b.chance) return *a.chance < *b.chance;
        if (outcome.withRight) {
            const std::size_t na = a.solutionCount == 0 ? SIZE_MAX : a.solutionCount;
            const std::size_t nb = b.solutionCount == 0 ? SIZE_MAX : b.solutionCount;
            return na < nb;
        }
        return false;
    });
}

// Groups: the best feature for each set of phrases, the others dropped.
void KeepBestGroups(std::vector<FoundFeature>& features, std::size_t size)
{
    std::vector<std::vector<std::size_t>> seen;
    std::vector<FoundFeature> kept;
    for (FoundFeature& f : features) {
        f.group.resize(size);
        if (std::find(seen.begin(), seen.end(), f.group) != seen.end()) continue;
        seen.push_back(f.group);
        kept.push_back(std::move(f));
    }
    features = std::move(kept);
}

}  // namespace

bool SomethingStandsOut(const DiscoverOutcome& outcome)
{
    return std::any_of(outcome.features.begin(), outcome.features.end(),
                       [](const FoundFeature& f) { return f.chance && *f.chance < -3; });
}

DiscoverOutcome Discover(const DiscoverInput& input)
{
    DiscoverOutcome outcome;
    outcome.left = BoxLines(input.leftText);
    outcome.withRight = input.rightText.has_value();
    outcome.misses = input.misses;
    outcome.group = input.group;
    const std::size_t n = outcome.left.size();
    const std::vector<std::size_t> members = MemberCounts(input);
    // Rule 1 and rule 2 for any letter set, over every left phrase, read
    // along with the features.
    const bool anySet = input.group == 0 && input.misses == 0 && (input.rules[0] || input.rules[1]);
    LeftColumnBuilder columnBuilder;
    const ColumnValues left = Evaluate(outcome.left, members, input.data, [&](std::size_t i, const Phrase& phrase) {
        if (anySet) columnBuilder.Add(outcome.left[i], phrase.Rules());
    });
    const std::size_t needed = input.group != 0 ? input.group : n - std::min(input.misses, n);
    std::vector<FoundFeature> features = Candidates(input, left, n, needed);
    if (input.group == 0) {
        for (FoundFeature& f : features) f.group.clear();
    }

    // Base rates, for the families that have candidates only.
    const std::vector<std::string> samples = RandomPhrases(input.baseLines, left.words, kSamples);
    if (!samples.empty()) {
        std::vector<std::size_t> sampled(members.size(), 0);
        for (const FoundFeature& f : features) sampled[f.family] = members[f.family];
        const ColumnValues sampleValues = Evaluate(samples, sampled, input.data);
        Rate(features, sampleValues, samples.size(), n, needed, members);
        outcome.baseRates = true;
        // A feature that random phrases hold as often as not says nothing
        // of these: it is left out, and the right column is not read for it.
        std::erase_if(features, [](const FoundFeature& f) { return *f.chance > kNoise; });
        Name(features, input.data);
        if (input.pairs && input.everyFamily && input.misses == 0 && input.group == 0 && n >= kLeastPairPhrases) {
            std::vector<FoundFeature> singles;
            std::vector<HeldBits> held;
            std::vector<std::vector<Value>> values;
            std::vector<std::size_t> sizes;
            for (const FoundFeature& f : features) {
                if (!Pairable(*Families()[f.family])) continue;
                singles.push_back(f);
                sizes.push_back(members[f.family]);
                HeldBits& bits = held.emplace_back((samples.size() + 63) / 64, 0);
                std::vector<Value>& each = values.emplace_back();
                for (std::size_t s = 0; s < samples.size(); ++s) {
                    const Value v = sampleValues.At(f.family, s, f.member);
                    if (Holds(f.agreement, f.value, v)) bits[s / 64] |= std::uint64_t{1} << (s % 64);
                    if (f.agreement == Agreement::Same) each.push_back(v);
                }
            }
            std::vector<FoundFeature> pairs = Pairs(singles, held, values, sizes, samples.size(), n);
            std::move(pairs.begin(), pairs.end(), std::back_inserter(features));
        }
    } else {
        Name(features, input.data);
    }

    LeftColumn column;
    if (anySet) {
        column = columnBuilder.Finish();
        outcome.letters = CharsText(column.alphabet);
        outcome.letterCount = column.alphabet.size();
        if (input.rules[0]) outcome.fitting = FindEqualTotalSets(column);
        if (input.rules[1]) outcome.groups = FindAlternationGroups(column);
    }

    if (outcome.withRight) {
        const bool alternate = outcome.groups && !outcome.groups->blocked;
        Solve(input, features, alternate ? &column : nullptr, alternate ? &*outcome.groups : nullptr, outcome);
    }
    if (input.cancel && input.cancel->load()) outcome.cancelled = true;
    Rank(features, outcome);
    if (input.group != 0) KeepBestGroups(features, input.group);
    outcome.features = std::move(features);
    return outcome;
}

}  // namespace vowlix::features
