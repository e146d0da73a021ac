// Collecting discovery's outcome, and its text and JSON.
#include "app/search/discover_output.h"

#include <algorithm>

#include "app/search/json_text.h"
#include "app/search/visible_text.h"
#include "puzzle/char_text.h"
#include "puzzle/format_text.h"
#include "puzzle/named_sets.h"
#include "puzzle/phrase_properties.h"

namespace vowlix::search {

void DiscoveryRecord::FittingSets(const LeftColumn& left, const EqualTotalSets& sets)
{
    letters = CharsText(left.alphabet);
    letterCount = left.alphabet.size();
    leftPhrases = left.phrases.size();
    fitting = sets;
}

void DiscoveryRecord::Groups(const LeftColumn& left, const AlternationGroups& found)
{
    letters = CharsText(left.alphabet);
    letterCount = left.alphabet.size();
    leftPhrases = left.phrases.size();
    groups = found;
    if (found.blocked) blockingPhrase = left.phrases[found.blocked->word - 1];
}

void DiscoveryRecord::GroupSolution(std::size_t rightIndex, std::string_view phrase)
{
    told.fetch_add(1, std::memory_order_relaxed);
    if (firstLines_.IsFirst(rightIndex, phrase)) groupSolutions.push_back(phrase);
}

void DiscoveryRecord::NamedPassed(std::size_t setIndex, std::int32_t rule, std::int64_t total)
{
    PassingRun run;
    run.setIndex = setIndex;
    run.rule = rule;
    run.total = total;
    // The search tells rule 1's runs before rule 2's, and those before rule
    // 3's and 4's: each goes where the table order puts it, before the
    // properties.
    const auto at = std::find_if(runs.begin(), runs.end(), [&](const PassingRun& r) {
        return r.rule == 0 || r.setIndex > setIndex || (r.setIndex == setIndex && r.rule > rule);
    });
    // The run whose solutions come next.
    current_ = &*runs.insert(at, std::move(run));
}

void DiscoveryRecord::NamedSolution(std::size_t setIndex, std::int32_t rule, std::size_t rightIndex,
                                    std::string_view phrase)
{
    told.fetch_add(1, std::memory_order_relaxed);
    if (current_ == nullptr || current_->setIndex != setIndex || current_->rule != rule) return;
    if (firstLines_.IsFirst(rightIndex, phrase)) current_->solutions.push_back(phrase);
}

void DiscoveryRecord::PropertyPassed(std::size_t property, std::int64_t total)
{
    PassingRun run;
    run.property = property;
    run.total = total;
    runs.push_back(std::move(run));
    current_ = &runs.back();
}

void DiscoveryRecord::PropertySolution(std::size_t property, std::size_t rightIndex, std::string_view phrase)
{
    told.fetch_add(1, std::memory_order_relaxed);
    if (current_ == nullptr || current_->rule != 0 || current_->property != property) return;
    if (firstLines_.IsFirst(rightIndex, phrase)) current_->solutions.push_back(phrase);
}

bool DiscoveryRecord::Found(bool withRight) const
{
    if (withRight) {
        return !groupSolutions.empty() ||
            std::any_of(runs.begin(), runs.end(), [](const PassingRun& r) { return !r.solutions.empty(); });
    }
    const bool fits =
        fitting && ((fitting->count && *fitting->count > 0) || (fitting->smallest && !fitting->smallest->empty()));
    return fits || (groups && !groups->blocked) || !runs.empty();
}

namespace {

std::string Plural(std::uint64_t n, std::string_view one, std::string_view many)
{
    return FormatText("%d %s", {static_cast<std::int64_t>(n), n == 1 ? one : many});
}

// How a run reads for a person: "rule 2, vowels and Y (AEIOUY) alternate",
// "the same letter sum, 35".
std::string RunText(const PassingRun& run)
{
    if (run.rule == 0) {
        const PhraseProperty& property = kPhraseProperties[run.property];
        if (property.kind == PropertyKind::Sum) return FormatText("%s, %d", {property.name, run.total});
        return std::string(property.name);
    }
    const NamedSet& set = NamedSets()[run.setIndex];
    const auto total = static_cast<std::uint64_t>(run.total);
    switch (run.rule) {
        case 2:
            return FormatText("rule 2, %s (%s) alternate", {set.name, set.letters});
        case 3:
            if (total == 0) return FormatText("rule 3, none of %s (%s)", {set.name, set.letters});
            return FormatText("rule 3, %s of %s (%s) in each phrase",
                              {Plural(total, "different letter", "different letters"), set.name, set.letters});
        case 4:
            return FormatText("rule 4, as many of %s (%s) as other characters", {set.name, set.letters});
    }
    if (run.total == 0) return FormatText("rule 1, none of %s (%s)", {set.name, set.letters});
    return FormatText("rule 1, %s of %s (%s) in each phrase",
                      {Plural(total, "letter", "letters"), set.name, set.letters});
}

void WriteSolutions(const std::vector<std::string_view>& solutions, OutputStream& out)
{
    for (const std::string_view phrase : solutions) {
        out.Write("    ");
        out.Write(VisibleText(phrase));
        out.Put('\n');
    }
}

// The runs a person reads first: those that single out the fewest phrases,
// then the rest, runs with no solution last; ties in table order.
std::vector<const PassingRun*> Ranked(const std::vector<PassingRun>& runs)
{
    std::vector<const PassingRun*> ranked;
    for (const PassingRun& run : runs) ranked.push_back(&run);
    std::stable_sort(ranked.begin(), ranked.end(), [](const PassingRun* a, const PassingRun* b) {
        const std::size_t na = a->solutions.empty() ? SIZE_MAX : a->solutions.size();
        const std::size_t nb = b->solutions.empty() ? SIZE_MAX : b->solutions.size();
        return na < nb;
    });
    return ranked;
}

void WriteNamedRuns(const DiscoveryRecord& record, bool withRight, OutputStream& out)
{
    if (record.runs.empty()) {
        out.Write("No named letter set or phrase property holds for every left phrase.\n");
        return;
    }
    out.Write(withRight ? "Named sets and properties every left phrase holds, fewest solutions first:\n"
                        : "Named sets and properties every left phrase holds:\n");
    if (!withRight) {
        for (const PassingRun& run : record.runs) out.Write(FormatText("  %s\n", {RunText(run)}));
        return;
    }
    for (const PassingRun* run : Ranked(record.runs)) {
        const std::string found = run->solutions.empty() ? std::string("no solution")
                                                         : Plural(run->solutions.size(), "solution", "solutions");
        out.Write(FormatText("  %s: %s\n", {RunText(*run), found}));
        WriteSolutions(run->solutions, out);
    }
}

void WriteGroups(const DiscoveryRecord& record, bool withRight, OutputStream& out)
{
    const AlternationGroups& groups = *record.groups;
    out.Put('\n');
    if (groups.blocked) {
        const BlockingPair& b = *groups.blocked;
        out.Write("Rule 2 for any letter set: no letter set lets the left column alternate.\n");
        std::string first;
        std::string second;
        AppendCharText(b.first, first);
        AppendCharText(b.second, second);
        first = VisibleText(first);
        second = VisibleText(second);
        out.Write(FormatText(
            b.first == b.second ? "Left phrase %d (%s) has %s%s: a character beside itself.\n"
                                : "Left phrase %d (%s) has %s%s: the neighbours before put %s and %s "
                                  "on one side.\n",
            {static_cast<std::int64_t>(b.word), VisibleText(record.blockingPhrase), first, second, first, second}));
        return;
    }
    if (groups.groups.empty()) {
        out.Write(
            "Rule 2 for any letter set: every set lets the left column alternate, as no\n"
            "left phrase has two characters side by side.\n");
    } else {
        out.Write(
            "Rule 2 for any letter set: the left column alternates exactly when the set\n"
            "holds one side of each group and nothing of its other side:\n");
        for (const AlternationGroup& g : groups.groups) {
            out.Write(FormatText("  %s | %s\n", {VisibleText(CharsText(g.first)), VisibleText(CharsText(g.second))}));
        }
    }
    if (!withRight) return;
    out.Write(record.groupSolutions.empty() ? "  no right phrase alternates so\n"
                                            : FormatText("  right phrases that alternate so: %d\n",
                                                         {static_cast<std::int64_t>(record.groupSolutions.size())}));
    WriteSolutions(record.groupSolutions, out);
}

void WriteFitting(const DiscoveryRecord& record, OutputStream& out)
{
    const EqualTotalSets& fitting = *record.fitting;
    out.Put('\n');
    const std::string letters =
        FormatText("the left column's %s\n(%s)",
                   {Plural(record.letterCount, "character", "characters"), VisibleText(record.letters)});
    if (!fitting.count) {
        out.Write(FormatText("Rule 1 for any letter set: %s are too many to count the sets\nthat fit.\n", {letters}));
    } else if (*fitting.count == 0) {
        out.Write(FormatText(
            "Rule 1 for any letter set: no set of %s gives every left phrase the same number of its letters.\n",
            {letters}));
        return;
    } else {
        out.Write(
            FormatText("Rule 1 for any letter set: %s of %s give every left phrase the same number of their letters.\n",
                       {Plural(*fitting.count, "set", "sets"), letters}));
    }
    out.Write(FormatText("They merely fit: with %s, many sets fit by chance.",
                         {Plural(record.leftPhrases, "left phrase", "left phrases")}));
    if (!fitting.smallest) {
        out.Write("\nThe smallest could not be found within the time allowed.\n");
        return;
    }
    out.Write(" The smallest:\n");
    for (const FittingSet& set : *fitting.smallest) {
        out.Write(FormatText("  %s: %d in each phrase\n", {VisibleText(CharsText(set.chars)), set.total}));
    }
}

void WriteSolutionsJson(const std::vector<std::string_view>& solutions, OutputStream& out)
{
    out.Write(",\"solutions\":[");
    for (std::size_t i = 0; i < solutions.size(); ++i) {
        if (i != 0) out.Put(',');
        out.Write(JsonString(solutions[i]));
    }
    out.Put(']');
}

}  // namespace

void WriteDiscoveryText(const DiscoveryRecord& record, bool withRight, OutputStream& out)
{
    WriteNamedRuns(record, withRight, out);
    if (record.groups) WriteGroups(record, withRight, out);
    if (record.fitting) WriteFitting(record, out);
}

void WriteDiscoveryJson(const DiscoveryRecord& record, bool withRight, OutputStream& out)
{
    if (record.fitting) {
        const EqualTotalSets& fitting = *record.fitting;
        out.Write(FormatText("{\"rule\":1,\"letters\":%s,\"sets\":", {JsonString(record.letters)}));
        out.Write(fitting.count ? std::to_string(*fitting.count) : std::string("null"));
        out.Write(",\"smallest\":");
        if (!fitting.smallest) {
            out.Write("null");
        } else {
            out.Put('[');
            for (std::size_t i = 0; i < fitting.smallest->size(); ++i) {
                const FittingSet& set = (*fitting.smallest)[i];
                out.Write(FormatText("%s{\"set\":%s,\"total\":%d}",
                                     {i == 0 ? "" : ",", JsonString(CharsText(set.chars)), set.total}));
            }
            out.Put(']');
        }
        out.Write("}\n");
    }
    if (record.groups) {
        const AlternationGroups& groups = *record.groups;
        out.Write(FormatText("{\"rule\":2,\"letters\":%s,\"possible\":%s,\"blocked_at\":",
                             {JsonString(record.letters), groups.blocked ? "false" : "true"}));
        if (groups.blocked) {
            const BlockingPair& b = *groups.blocked;
            out.Write(FormatText("{\"word\":%d,\"phrase\":%s,\"pair\":%s}",
                                 {static_cast<std::int64_t>(b.word), JsonString(record.blockingPhrase),
                                  JsonString(CharsText({b.first, b.second}))}));
        } else {
            out.Write("null");
        }
        out.Write(",\"groups\":[");
        for (std::size_t i = 0; i < groups.groups.size(); ++i) {
            out.Write(FormatText("%s[%s,%s]",
                                 {i == 0 ? "" : ",", JsonString(CharsText(groups.groups[i].first)),
                                  JsonString(CharsText(groups.groups[i].second))}));
        }
        out.Put(']');
        if (withRight) WriteSolutionsJson(record.groupSolutions, out);
        out.Write("}\n");
    }
    for (const PassingRun& run : record.runs) {
        if (run.rule == 0) {
            const PhraseProperty& property = kPhraseProperties[run.property];
            out.Write(FormatText("{\"property\":%s", {JsonString(property.name)}));
            if (property.kind == PropertyKind::Sum) out.Write(FormatText(",\"total\":%d", {run.total}));
            if (withRight) WriteSolutionsJson(run.solutions, out);
            out.Write("}\n");
            continue;
        }
        const NamedSet& set = NamedSets()[run.setIndex];
        out.Write(FormatText("{\"rule\":%d,\"named\":%s,\"letter_set\":%s",
                             {std::int64_t{run.rule}, JsonString(set.name), JsonString(set.letters)}));
        if (run.rule == 1 || run.rule == 3) out.Write(FormatText(",\"total\":%d", {run.total}));
        if (withRight) WriteSolutionsJson(run.solutions, out);
        out.Write("}\n");
    }
}

}  // namespace vowlix::search
