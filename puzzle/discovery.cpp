// Discovery: the left column's own analysis, a pass over the right column
// for rule 2's groups beside one search for all the named sets with rules
// 1 and 2, and one phrase search for rules 3 and 4 and the properties.
#include "puzzle/discovery.h"

#include <algorithm>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "puzzle/box_lines.h"
#include "puzzle/member_rules.h"
#include "puzzle/named_sets.h"
#include "puzzle/phrase_properties.h"
#include "puzzle/phrase_search.h"
#include "puzzle/search.h"

namespace vowlix {
namespace {

// Passes the named sets' passing runs and their solutions on, with the
// rule 1 total each run shares.
class NamedRuns final : public SearchSink {
public:
    NamedRuns(const LeftColumn& left, DiscoverySink& sink) : left_(left), sink_(sink) {}

    void LeftFailed(std::int32_t, std::int64_t, std::int64_t, bool, std::string_view) override {}
    void LeftPassed(std::int32_t rule, std::int64_t setNumber) override
    {
        const std::size_t set = static_cast<std::size_t>(setNumber - 1);
        sink_.NamedPassed(set, rule, rule == 1 ? FirstTotal(NamedSets()[set].letters) : 0);
    }
    void Solution(std::int32_t rule, std::int64_t setNumber, std::size_t rightIndex, std::string_view phrase) override
    {
        sink_.NamedSolution(static_cast<std::size_t>(setNumber - 1), rule, rightIndex, phrase);
    }
    void NoSolution(std::int32_t, std::int64_t) override {}

private:
    // The first left phrase's number of the set's letters: every left
    // phrase holds as many when the run passes.
    std::int64_t FirstTotal(std::string_view letters) const
    {
        if (left_.chars.empty()) return 0;
        return std::count_if(left_.chars[0].begin(), left_.chars[0].end(),
                             [&](Char c) { return c < 0x80 && letters.find(static_cast<char>(c)) != letters.npos; });
    }

    const LeftColumn& left_;
    DiscoverySink& sink_;
};

// Passes the passing runs of rules 3 and 4 and of the properties on, with
// the number each shares: that of the first left phrase.
class PhraseRuns final : public SearchSink, public PropertySink {
public:
    PhraseRuns(std::string_view leftText, DiscoverySink& sink) : sink_(sink)
    {
        ForEachBoxLine(leftText, [&](std::string_view phrase) {
            first_ = phrase;
            return false;
        });
    }

    void LeftFailed(std::int32_t, std::int64_t, std::int64_t, bool, std::string_view) override {}
    void LeftPassed(std::int32_t rule, std::int64_t setNumber) override
    {
        const std::size_t set = static_cast<std::size_t>(setNumber - 1);
        const std::int64_t total =
            rule == 3 ? static_cast<std::int64_t>(DistinctMembers(MemberSet(NamedSets()[set].letters), First())) : 0;
        sink_.NamedPassed(set, rule, total);
    }
    void Solution(std::int32_t rule, std::int64_t setNumber, std::size_t rightIndex, std::string_view phrase) override
    {
        sink_.NamedSolution(static_cast<std::size_t>(setNumber - 1), rule, rightIndex, phrase);
    }
    void NoSolution(std::int32_t, std::int64_t) override {}

    void LeftFailed(std::size_t, std::int64_t, std::string_view) override {}
    void LeftPassed(std::size_t property) override
    {
        const bool sum = kPhraseProperties[property].kind == PropertyKind::Sum;
        sink_.PropertyPassed(property, sum ? EvaluateProperties(First())[property] : 0);
    }
    void Solution(std::size_t property, std::size_t rightIndex, std::string_view phrase) override
    {
        sink_.PropertySolution(property, rightIndex, phrase);
    }
    void NoSolution(std::size_t) override {}

private:
    // The first left phrase, read as the rules compare it.
    const PhraseChars& First() { return reader_.Read(first_); }

    DiscoverySink& sink_;
    std::string_view first_;
    PhraseReader reader_;
};

struct GroupSolution {
    std::size_t index;
    std::string_view phrase;
};

std::vector<GroupSolution> GroupSolutions(const LeftColumn& left, const AlternationGroups& groups,
                                          std::string_view rightText)
{
    std::vector<GroupSolution> found;
    GroupAlternation test(left, groups);
    std::size_t index = 0;
    ForEachBoxLine(rightText, [&](std::string_view phrase) {
        if (test.Alternates(phrase)) found.push_back({index, phrase});
        ++index;
        return true;
    });
    return found;
}

}  // namespace

void RunDiscovery(const DiscoveryInput& input, DiscoverySink& sink)
{
    const LeftColumn left = ReadLeftColumn(input.leftText);
    if (input.counts) sink.FittingSets(left, FindEqualTotalSets(left));
    AlternationGroups groups;
    if (input.alternation) {
        groups = FindAlternationGroups(left);
        sink.Groups(left, groups);
    }
    // Rule 2's pass over the right column reads it on a thread of its own
    // while the search reads it for the named sets; its solutions are told
    // once both are done, and the sink is only ever called from here.
    std::vector<GroupSolution> groupSolutions;
    std::exception_ptr groupFailure;
    std::thread groupPass;
    if (input.alternation && !groups.blocked && input.rightText) {
        groupPass = std::thread([&] {
            try {
                groupSolutions = GroupSolutions(left, groups, *input.rightText);
            } catch (...) {
                groupFailure = std::current_exception();
            }
        });
    }
    SearchBoxes boxes;
    boxes.ruleFlags = {input.counts, input.alternation};
    for (const NamedSet& set : NamedSets()) boxes.letterSets.push_back(set.letters);
    boxes.leftText = input.leftText;
    boxes.rightText = input.rightText.value_or(std::string_view());
    NamedRuns runs(left, sink);
    try {
        RunSearchOnBoxes(boxes, runs);
        const PhraseSearchInput phraseRuns{input.distinct,   input.balance,  boxes.letterSets,
                                           input.properties, boxes.leftText, boxes.rightText};
        PhraseRuns phraseSink(input.leftText, sink);
        RunPhraseSearch(phraseRuns, phraseSink, phraseSink);
    } catch (...) {
        if (groupPass.joinable()) groupPass.join();
        throw;
    }
    if (groupPass.joinable()) groupPass.join();
    if (groupFailure) std::rethrow_exception(groupFailure);
    for (const GroupSolution& solution : groupSolutions) sink.GroupSolution(solution.index, solution.phrase);
}

}  // namespace vowlix
