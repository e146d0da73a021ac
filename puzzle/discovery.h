// Discovery: from the left column alone, every letter set under which each
// rule holds (rule 1's fitting sets, rule 2's groups) and which of the named
// letter sets pass, then which right phrases share each of them.
//
// Seam to the front ends: discovery takes the columns as their boxes' texts
// and tells its outcome to a DiscoverySink, in this order: rule 1's fitting
// sets, rule 2's groups, the named sets' runs as the search tells them
// (rule by rule, set by set), then the phrase properties that hold for the
// whole left column, then the solutions of rule 2's groups. The named sets
// go through the search's batch engine in one search, as any letter sets
// do; rules 3 and 4 and the properties through the phrase search, in one
// pass; the groups' pass over the right column runs beside them on a
// second thread. The sink is called from the caller's thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "puzzle/alternation_groups.h"
#include "puzzle/count_subsets.h"
#include "puzzle/left_column.h"

namespace vowlix {

struct DiscoveryInput {
    bool counts = true;                   // try rule 1
    bool alternation = true;              // try rule 2
    bool distinct = false;                // try rule 3 with the named sets
    bool balance = false;                 // try rule 4 with the named sets
    std::vector<std::size_t> properties;  // indices into kPhraseProperties
    std::string_view leftText;
    std::optional<std::string_view> rightText;  // none: the left column alone
};

// Phrases are views into the input texts, exactly as typed; `rightIndex`
// counts from 0 and `setIndex` is the named set's place in NamedSets().
class DiscoverySink {
public:
    virtual ~DiscoverySink() = default;
    // Rule 1 over the left alphabet, when rule 1 is tried.
    virtual void FittingSets(const LeftColumn& left, const EqualTotalSets& sets) = 0;
    // Rule 2 over the left alphabet, when rule 2 is tried; and, last of all,
    // each right phrase that alternates under some letter set the groups
    // allow, in right-column order.
    virtual void Groups(const LeftColumn& left, const AlternationGroups& groups) = 0;
    virtual void GroupSolution(std::size_t rightIndex, std::string_view phrase) = 0;
    // A named set under which `rule` holds for the whole left column; for
    // rules 1 and 3 `total` is the number every left phrase holds. Its
    // solutions follow, in right-column order.
    virtual void NamedPassed(std::size_t setIndex, std::int32_t rule, std::int64_t total) = 0;
    virtual void NamedSolution(std::size_t setIndex, std::int32_t rule, std::size_t rightIndex,
                               std::string_view phrase) = 0;
    // A property (its index in kPhraseProperties) every left phrase holds;
    // for a sum, `total` is the one they share. Its solutions follow.
    virtual void PropertyPassed(std::size_t property, std::int64_t total) = 0;
    virtual void PropertySolution(std::size_t property, std::size_t rightIndex, std::string_view phrase) = 0;
};

void RunDiscovery(const DiscoveryInput& input, DiscoverySink& sink);

}  // namespace vowlix
