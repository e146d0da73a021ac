// Discovery's JSON, and its exit status.
#include "app/search/discover_output.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "app/search/json_text.h"
#include "puzzle/char_text.h"
#include "puzzle/features/families.h"
#include "puzzle/features/family_rules.h"
#include "puzzle/features/family_values.h"
#include "puzzle/format_text.h"
#include "puzzle/named_sets.h"
#include "puzzle/phrase_properties.h"

namespace vowlix::search {
namespace {

using features::DiscoverOutcome;
using features::FoundFeature;

// Rounds to two decimals, so 0.126 becomes "0.13" and a chance as small as 0.004 shows as "0.00".
std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Starts with a comma, so it must follow another field of an open object. No phrases give an empty
// array, not a missing field.
void WritePhrases(std::string_view field, const std::vector<std::string_view>& phrases, OutputStream& out)
{
    out.Write(FormatText(",\"%s\":[", {field}));
    for (std::size_t i = 0; i < phrases.size(); ++i) {
        if (i != 0) out.Put(',');
        out.Write(JsonString(phrases[i]));
    }
    out.Put(']');
}

// The indices count from 0 into outcome.left, unlike BlockingPair's word, which counts from 1.
std::vector<std::string_view> LeftPhrases(const DiscoverOutcome& outcome, const std::vector<std::size_t>& indices)
{
    std::vector<std::string_view> phrases;
    for (const std::size_t i : indices) phrases.push_back(outcome.left[i]);
    return phrases;
}

// The fields a rule's or a property's object has had before the grammar:
// "rule", "named", "letter_set" and "total"; "property" and "total".
void WriteRunFields(const FoundFeature& f, OutputStream& out)
{
    // Families are told apart by address below, which works because Families() holds pointers to
    // the family objects themselves.
    const features::Family& family = *features::Families()[f.family];
    // A rule of 0 means the family belongs to none. What member indexes depends on the family:
    // NamedSets() for a rule, kPhraseProperties for a property.
    if (const std::int32_t rule = features::RuleOf(family); rule != 0) {
        const NamedSet& set = NamedSets()[f.member];
        out.Write(FormatText(",\"rule\":%d,\"named\":%s,\"letter_set\":%s",
                             {std::int64_t{rule}, JsonString(set.name), JsonString(set.letters)}));
        // Rules 1 and 3 alone carry a total.
        if (rule == 1 || rule == 3) out.Write(FormatText(",\"total\":%d", {f.value}));
    } else if (&family == &features::kProperties) {
        out.Write(FormatText(",\"property\":%s", {JsonString(kPhraseProperties[f.member].name)}));
    } else if (&family == &features::kLetterValues && f.member == 0) {
        // The first member of this family is written under the name of the last phrase property,
        // with its total. Its other members get no extra fields.
        out.Write(FormatText(",\"property\":%s,\"total\":%d",
                             {JsonString(kPhraseProperties[kPhrasePropertyCount - 1].name), f.value}));
    }
}

// A feature with parts has no single family to name, so its own family index is not read.
std::string FamilyId(const FoundFeature& f)
{
    return f.parts.empty() ? std::string(features::Families()[f.family]->id) : std::string("two at once");
}

// Two at once: the features it is made of, each with its name and family.
void WriteParts(const FoundFeature& f, OutputStream& out)
{
    // FamilyId is asked for each part in turn, so a part shows its own family.
    out.Write(",\"parts\":[");
    for (std::size_t i = 0; i < f.parts.size(); ++i) {
        out.Write(FormatText("%s{\"feature\":%s,\"family\":%s}",
                             {i == 0 ? "" : ",", JsonString(f.parts[i].name), JsonString(FamilyId(f.parts[i]))}));
    }
    out.Put(']');
}

// Writes one object on one line. The name, family and chance come first because the helpers after
// them begin their fields with a comma.
void WriteFeature(const DiscoverOutcome& outcome, const FoundFeature& f, OutputStream& out)
{
    out.Write(FormatText("{\"feature\":%s,\"family\":%s,\"chance\":", {JsonString(f.name), JsonString(FamilyId(f))}));
    // A feature without a chance gets null, which keeps it apart from a chance of 0.00.
    out.Write(f.chance ? Number(*f.chance) : std::string("null"));
    if (f.parts.empty()) {
        WriteRunFields(f, out);
    } else {
        WriteParts(f, out);
    }
    // "group" is left out when empty, while "misses" is written even as []. "solutions" depends on
    // there being a right column, so an empty array there means that none were found.
    if (!f.group.empty()) WritePhrases("group", LeftPhrases(outcome, f.group), out);
    WritePhrases("misses", LeftPhrases(outcome, f.misses), out);
    if (outcome.withRight) WritePhrases("solutions", f.solutions, out);
    out.Write("}\n");
}

// Reads outcome.fitting without a test; the caller makes sure it is set.
void WriteFitting(const DiscoverOutcome& outcome, OutputStream& out)
{
    const EqualTotalSets& fitting = *outcome.fitting;
    out.Write(FormatText("{\"rule\":1,\"letters\":%s,\"sets\":", {JsonString(outcome.letters)}));
    // The count and the smallest sets can each be absent on their own, and each is then null.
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

// Like WriteFitting, needs its optional to be set, here outcome.groups.
void WriteGroups(const DiscoverOutcome& outcome, OutputStream& out)
{
    const AlternationGroups& groups = *outcome.groups;
    out.Write(FormatText("{\"rule\":2,\"letters\":%s,\"possible\":%s,\"blocked_at\":",
                         {JsonString(outcome.letters), groups.blocked ? "false" : "true"}));
    if (groups.blocked) {
        // The word number is written as it is, counted from 1, and lowered by one to find the
        // phrase: word 3 is outcome.left[2].
        const BlockingPair& b = *groups.blocked;
        out.Write(FormatText("{\"word\":%d,\"phrase\":%s,\"pair\":%s}",
                             {static_cast<std::int64_t>(b.word), JsonString(outcome.left[b.word - 1]),
                              JsonString(CharsText({b.first, b.second}))}));
    } else {
        out.Write("null");
    }
    out.Write(",\"groups\":[");
    // Each group becomes an array of two strings, one for each side.
    for (std::size_t i = 0; i < groups.groups.size(); ++i) {
        out.Write(FormatText("%s[%s,%s]",
                             {i == 0 ? "" : ",", JsonString(CharsText(groups.groups[i].first)),
                              JsonString(CharsText(groups.groups[i].second))}));
    }
    out.Put(']');
    if (outcome.withRight) WritePhrases("solutions", outcome.groupSolutions, out);
    out.Write("}\n");
}

}  // namespace

// The output is one object per line, not one JSON array: the features in their order, then the
// rule 1 object, then the rule 2 object.
void WriteDiscoveryJson(const DiscoverOutcome& outcome, OutputStream& out)
{
    for (const FoundFeature& f : outcome.features) WriteFeature(outcome, f, out);
    if (outcome.fitting) WriteFitting(outcome, out);
    if (outcome.groups) WriteGroups(outcome, out);
}

// With a right column only solutions count, from the features or from the groups; features that
// lead to none are not a find.
bool DiscoveryFound(const DiscoverOutcome& outcome)
{
    if (outcome.withRight) {
        return !outcome.groupSolutions.empty() ||
            std::any_of(outcome.features.begin(), outcome.features.end(),
                        [](const FoundFeature& f) { return f.solutionCount != 0; });
    }
    // Without base rates, or when a group was asked for, having a feature at all is enough.
    // Otherwise SomethingStandsOut decides.
    if (!outcome.baseRates || outcome.group != 0) return !outcome.features.empty();
    return features::SomethingStandsOut(outcome);
}

}  // namespace vowlix::search
