// vowlix-search --discover's outcome: collected as discovery tells it, then
// written for a person (the runs that single out the fewest phrases first)
// or as one JSON object per line.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/search/first_lines.h"
#include "app/search/output_stream.h"
#include "puzzle/discovery.h"

namespace vowlix::search {

// One run of a rule with a letter set, or of a phrase property, that holds
// for the whole left column, with its solutions: each phrase once, in
// right-column order.
struct PassingRun {
    std::size_t setIndex = 0;  // in NamedSets()
    std::int32_t rule = 0;     // 0 for a property
    std::size_t property = 0;  // in kPhraseProperties
    std::int64_t total = 0;    // the common number of rules 1 and 3 and of a sum
    std::vector<std::string_view> solutions;
};

class DiscoveryRecord final : public DiscoverySink {
public:
    void FittingSets(const LeftColumn& left, const EqualTotalSets& sets) override;
    void Groups(const LeftColumn& left, const AlternationGroups& groups) override;
    void GroupSolution(std::size_t rightIndex, std::string_view phrase) override;
    void NamedPassed(std::size_t setIndex, std::int32_t rule, std::int64_t total) override;
    void NamedSolution(std::size_t setIndex, std::int32_t rule, std::size_t rightIndex,
                       std::string_view phrase) override;
    void PropertyPassed(std::size_t property, std::int64_t total) override;
    void PropertySolution(std::size_t property, std::size_t rightIndex, std::string_view phrase) override;

    // True when a run found a solution, or with no right column, when
    // anything holds for the whole left column.
    bool Found(bool withRight) const;

    // The left alphabet as text, and how many characters it holds.
    std::string letters;
    std::size_t letterCount = 0;
    std::size_t leftPhrases = 0;
    std::optional<EqualTotalSets> fitting;
    std::optional<AlternationGroups> groups;
    std::string_view blockingPhrase;  // the left phrase named by groups->blocked
    std::vector<std::string_view> groupSolutions;
    // The named sets in table order, rule by rule for each set; then the
    // properties in table order.
    std::vector<PassingRun> runs;
    // Solutions told so far, phrases counted as often as runs name them;
    // may be read from another thread while discovery runs.
    std::atomic<std::uint64_t> told{0};

private:
    // The search tells each run's solutions right after it passes.
    PassingRun* current_ = nullptr;
    // A phrase whose text stood earlier in the right column is left out:
    // the earlier line had the same outcome in the same run.
    FirstLines firstLines_;
};

void WriteDiscoveryText(const DiscoveryRecord& record, bool withRight, OutputStream& out);
void WriteDiscoveryJson(const DiscoveryRecord& record, bool withRight, OutputStream& out);

}  // namespace vowlix::search
