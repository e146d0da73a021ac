// Writing discovery's outcome for a person.
#include "puzzle/features/discovery_text.h"

#include <cmath>
#include <cstdio>

#include "puzzle/char_text.h"
#include "puzzle/format_text.h"
#include "puzzle/visible_text.h"

namespace vowlix::features {
namespace {

// Builds the text a person reads for a discovery outcome, each writer appending to one shared
// string. DiscoveryText is the way in: the features are written on every call, while the sections
// on alternation groups and equal totals follow only when their optionals are set. WriteGroups and
// WriteFitting dereference those optionals without testing them, so that check in DiscoveryText
// must stay. Phrases, feature names and letter sets pass through VisibleText before they are
// formatted.
std::string Plural(std::uint64_t n, std::string_view one, std::string_view many)
{
    return FormatText("%d %s", {static_cast<std::int64_t>(n), n == 1 ? one : many});
}

// `count` is the full number found and may be larger than the list handed in, so the remainder is
// taken from `count` and not from the list's size. With 10 phrases stored and a count of 25, ten
// lines are followed by "and 15 more". An empty list with a count of 0 writes nothing.
void WriteSolutions(const std::vector<std::string_view>& solutions, std::size_t count, std::string& out)
{
    const std::size_t shown = std::min(solutions.size(), kSolutionsShown);
    for (std::size_t i = 0; i < shown; ++i) out += FormatText("    %s\n", {VisibleText(solutions[i])});
    if (count > shown) out += FormatText("    and %d more\n", {static_cast<std::int64_t>(count - shown)});
}

// The indices are zero-based positions in outcome.left and are not range-checked here.
std::string Phrases(const DiscoverOutcome& outcome, const std::vector<std::size_t>& indices)
{
    std::string text;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        text += (i == 0 ? "" : ", ") + VisibleText(outcome.left[indices[i]]);
    }
    return text;
}

void WriteFeatures(const DiscoverOutcome& outcome, bool all, std::string& out)
{
    const auto phrases = [&](std::size_t n) { return Plural(n, "left phrase", "left phrases"); };
    // A nonzero group size wins over a nonzero miss allowance. With both at 0, a feature has to
    // hold for every left phrase.
    const std::string which = outcome.group != 0
        ? FormatText("Groups of %s that share a feature", {phrases(outcome.group)})
        : outcome.misses != 0 ? FormatText("Features all but at most %s hold", {phrases(outcome.misses)})
                              : std::string("Features every left phrase holds");
    // With base rates, an empty list is worded as a matter of rarity, not as no feature holding at
    // all. Group searches fall through to the plain message below.
    if (outcome.features.empty() && outcome.baseRates && outcome.group == 0) {
        out += outcome.misses != 0
            ? FormatText("Nothing stands out: no feature that all but at most %s hold is rarer than 1 in 2.\n",
                         {phrases(outcome.misses)})
            : std::string("Nothing stands out: no feature every left phrase holds is rarer than 1 in 2.\n");
        return;
    }
    if (outcome.features.empty()) {
        out += outcome.group != 0 ? FormatText("No group of %s shares a feature.\n", {phrases(outcome.group)})
            : outcome.misses != 0 ? FormatText("No feature holds for all but at most %s.\n", {phrases(outcome.misses)})
                                  : std::string("No feature holds for every left phrase.\n");
        return;
    }
    // This does not return: the remark stands above the list, which is still written. With a right
    // column it is left out.
    if (!outcome.withRight && outcome.baseRates && !SomethingStandsOut(outcome)) {
        out += "Nothing stands out: every feature found holds by chance more often than 1 in 1,000.\n";
    }
    const bool grouped = outcome.group != 0;
    // The heading only states the order; the features are printed as they come, so it depends on
    // the outcome being sorted already. Base rates decide the wording even when there is also a
    // right column.
    const std::string order = outcome.baseRates ? ", rarest first:\n"
        : outcome.withRight                     ? ", fewest solutions first:\n"
                                                : ":\n";
    out += which + order;
    const std::size_t shown = all ? outcome.features.size() : std::min(outcome.features.size(), kFeaturesShown);
    for (std::size_t i = 0; i < shown; ++i) {
        const FoundFeature& f = outcome.features[i];
        std::string line = "  ";
        if (f.chance) line += "chance " + ChanceText(*f.chance) + ": ";
        line += VisibleText(f.name);
        if (outcome.withRight) {
            line += ": " +
                (f.solutionCount == 0 ? std::string("no solution") : Plural(f.solutionCount, "solution", "solutions"));
        }
        out += line + "\n";
        // A grouped feature names the phrases that share it, and its misses are not listed even if
        // it has some.
        if (grouped) out += "    group: " + Phrases(outcome, f.group) + "\n";
        if (!f.misses.empty() && !grouped) out += "    missed by: " + Phrases(outcome, f.misses) + "\n";
        WriteSolutions(f.solutions, f.solutionCount, out);
    }
    // 27 features without `all` give 20 entries and "and 7 more". With `all`, shown equals the
    // size and the line is not written.
    if (shown < outcome.features.size()) {
        out += FormatText("  and %d more (--all shows every one)\n",
                          {static_cast<std::int64_t>(outcome.features.size() - shown)});
    }
}

// A blocking pair ends the section early, since no letter set can then alternate and there are no
// right phrases to list.
void WriteGroups(const DiscoverOutcome& outcome, std::string& out)
{
    const AlternationGroups& groups = *outcome.groups;
    out += '\n';
    if (groups.blocked) {
        const BlockingPair& b = *groups.blocked;
        out += "Rule 2 for any letter set: no letter set lets the left column alternate.\n";
        std::string first;
        std::string second;
        AppendCharText(b.first, first);
        AppendCharText(b.second, second);
        first = VisibleText(first);
        second = VisibleText(second);
        // b.word counts from 1, so it is printed as it is and lowered by one to index the phrases:
        // word 3 reads outcome.left[2]. Both formats get the same six arguments, and the shorter
        // one uses just the first four.
        out += FormatText(
            b.first == b.second ? "Left phrase %d (%s) has %s%s: a character beside itself.\n"
                                : "Left phrase %d (%s) has %s%s: the neighbours before put %s and %s "
                                  "on one side.\n",
            {static_cast<std::int64_t>(b.word), VisibleText(outcome.left[b.word - 1]), first, second, first, second});
        return;
    }
    if (groups.groups.empty()) {
        out +=
            "Rule 2 for any letter set: every set lets the left column alternate, as no\n"
            "left phrase has two characters side by side.\n";
    } else {
        out +=
            "Rule 2 for any letter set: the left column alternates exactly when the set\n"
            "holds one side of each group and nothing of its other side:\n";
        for (const AlternationGroup& g : groups.groups) {
            out += FormatText("  %s | %s\n", {VisibleText(CharsText(g.first)), VisibleText(CharsText(g.second))});
        }
    }
    if (!outcome.withRight) return;
    out += outcome.groupSolutions.empty() ? "  no right phrase alternates so\n"
                                          : FormatText("  right phrases that alternate so: %d\n",
                                                       {static_cast<std::int64_t>(outcome.groupSolutions.size())});
    // The whole list is passed with its own size, so 12 phrases give a heading of 12, ten lines
    // and "and 2 more".
    WriteSolutions(outcome.groupSolutions, outcome.groupSolutions.size(), out);
}

void WriteFitting(const DiscoverOutcome& outcome, std::string& out)
{
    const EqualTotalSets& fitting = *outcome.fitting;
    out += '\n';
    const std::string letters =
        FormatText("the left column's %s\n(%s)",
                   {Plural(outcome.letterCount, "character", "characters"), VisibleText(outcome.letters)});
    // An unset count means too many to count, which differs from a count of 0. Only 0 ends the
    // section here; an unset count still goes on to the smallest sets.
    if (!fitting.count) {
        out += FormatText("Rule 1 for any letter set: %s are too many to count the sets\nthat fit.\n", {letters});
    } else if (*fitting.count == 0) {
        out += FormatText(
            "Rule 1 for any letter set: no set of %s gives every left phrase the same number of its letters.\n",
            {letters});
        return;
    } else {
        out +=
            FormatText("Rule 1 for any letter set: %s of %s give every left phrase the same number of their letters.\n",
                       {Plural(*fitting.count, "set", "sets"), letters});
    }
    out += FormatText("They merely fit: with %s, many sets fit by chance.",
                      {Plural(outcome.left.size(), "left phrase", "left phrases")});
    // Unset means the search ran out of time, so this can follow even a known count.
    if (!fitting.smallest) {
        out += "\nThe smallest could not be found within the time allowed.\n";
        return;
    }
    out += " The smallest:\n";
    for (const FittingSet& set : *fitting.smallest) {
        out += FormatText("  %s: %d in each phrase\n", {VisibleText(CharsText(set.chars)), set.total});
    }
}

}  // namespace

std::string ChanceText(double log10Chance)
{
    char text[32];
    // The argument is a base-10 logarithm, so -0.6 gives 10^0.6, about 3.98, printed as "1 in 4".
    // At exactly -2 the power form takes over with "1 in 10^2.0", and -7.3 gives "1 in 10^7.3".
    if (log10Chance > -2) {
        std::snprintf(text, sizeof text, "1 in %.0f", std::pow(10.0, -log10Chance));
    } else {
        std::snprintf(text, sizeof text, "1 in 10^%.1f", -log10Chance);
    }
    return text;
}

// `all` lifts only the limit on features; the solutions under each one stay limited to
// kSolutionsShown.
std::string DiscoveryText(const DiscoverOutcome& outcome, bool all)
{
    std::string out;
    WriteFeatures(outcome, all, out);
    if (outcome.groups) WriteGroups(outcome, out);
    if (outcome.fitting) WriteFitting(outcome, out);
    return out;
}

}  // namespace vowlix::features
