// Rule 2's groups by union-find with sides, and the test of a right phrase
// against them.
#include "puzzle/alternation_groups.h"

#include <algorithm>

namespace vowlix {

AlternationGroups FindAlternationGroups(const LeftColumn& left)
{
    AlternationGroups result;
    const auto size = static_cast<std::uint32_t>(left.alphabet.size());
    ParityUnionFind sides;
    sides.Reset(size);
    for (std::size_t word = 0; word < left.chars.size() && !result.blocked; ++word) {
        const std::vector<Char>& chars = left.chars[word];
        for (std::size_t i = 1; i < chars.size(); ++i) {
            const auto a = static_cast<std::uint32_t>(left.IndexOf(chars[i - 1]));
            const auto b = static_cast<std::uint32_t>(left.IndexOf(chars[i]));
            if (!sides.Join(a, b, 1)) {
                result.blocked = BlockingPair{word + 1, chars[i - 1], chars[i]};
                break;
            }
        }
    }
    if (result.blocked) return result;

    // The alphabet is in code-point order, so the first character met of a
    // group is its smallest: it names the group and its side comes first.
    result.groupOf.assign(size, 0);
    result.sideOf.assign(size, 0);
    std::vector<std::uint32_t> groupOfRoot(size, UINT32_MAX);
    std::vector<std::uint8_t> firstSideOfRoot(size, 0);
    for (std::uint32_t c = 0; c < size; ++c) {
        const auto [root, side] = sides.Find(c);
        if (groupOfRoot[root] == UINT32_MAX) {
            groupOfRoot[root] = static_cast<std::uint32_t>(result.groups.size());
            firstSideOfRoot[root] = side;
            result.groups.emplace_back();
        }
        const std::uint32_t group = groupOfRoot[root];
        const std::uint8_t groupSide = side ^ firstSideOfRoot[root];
        result.groupOf[c] = group;
        result.sideOf[c] = groupSide;
        (groupSide == 0 ? result.groups[group].first : result.groups[group].second).push_back(left.alphabet[c]);
    }
    return result;
}

GroupAlternation::GroupAlternation(const LeftColumn& left, const AlternationGroups& groups)
    : left_(left), groups_(groups), groupNode_(groups.groups.size()), groupStamp_(groups.groups.size(), 0)
{
}

std::pair<std::uint32_t, std::uint8_t> GroupAlternation::NodeOf(Char c)
{
    const std::size_t index = left_.IndexOf(c);
    if (index == LeftColumn::kNotInAlphabet) {
        const auto [it, added] = outsideNode_.try_emplace(c, 0);
        if (added) it->second = nodes_.Add();
        return {it->second, 0};
    }
    const std::uint32_t group = groups_.groupOf[index];
    if (groupStamp_[group] != stamp_) {
        groupStamp_[group] = stamp_;
        groupNode_[group] = nodes_.Add();
    }
    return {groupNode_[group], groups_.sideOf[index]};
}

bool GroupAlternation::Alternates(const std::vector<Char>& phrase)
{
    for (std::size_t i = 1; i < phrase.size(); ++i) {
        if (phrase[i] == phrase[i - 1]) return false;
    }
    if (phrase.size() < 2) return true;
    if (++stamp_ == 0) {
        // The stamp wrapped: no old mark may pass for a new one.
        std::fill(groupStamp_.begin(), groupStamp_.end(), 0);
        stamp_ = 1;
    }
    nodes_.Reset(0);
    outsideNode_.clear();
    auto previous = NodeOf(phrase[0]);
    for (std::size_t i = 1; i < phrase.size(); ++i) {
        const auto current = NodeOf(phrase[i]);
        // The two characters must differ in side: their nodes must differ by
        // the sides they hold within their groups, and one more.
        const auto relation = static_cast<std::uint8_t>(1 ^ previous.second ^ current.second);
        if (!nodes_.Join(previous.first, current.first, relation)) return false;
        previous = current;
    }
    return true;
}

}  // namespace vowlix
