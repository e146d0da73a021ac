// Rule 2 for every letter set at once: a phrase alternates exactly when each
// pair of neighbouring characters falls on opposite sides of the set, so the
// left column's neighbour pairs split its alphabet into groups of two sides,
// and the letter sets under which the whole column alternates are those that
// hold one side of every group and nothing of the other.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "puzzle/left_column.h"
#include "puzzle/parity_union_find.h"

namespace vowlix {

// The first neighbour pair, reading phrases in order and each left to right,
// that cannot be put on opposite sides: no letter set lets the column
// alternate.
struct BlockingPair {
    std::size_t word = 0;  // the left phrase, from 1
    Char first = 0;
    Char second = 0;
};

// One group: its first side holds the group's smallest character; each side
// is in code-point order. A character with no neighbour is a group with an
// empty second side.
struct AlternationGroup {
    std::vector<Char> first;
    std::vector<Char> second;
};

struct AlternationGroups {
    std::optional<BlockingPair> blocked;
    std::vector<AlternationGroup> groups;  // by smallest character; none when blocked
    // For each alphabet character: its group and side (0 first, 1 second).
    std::vector<std::uint32_t> groupOf;
    std::vector<std::uint8_t> sideOf;
};

AlternationGroups FindAlternationGroups(const LeftColumn& left);

// Whether a phrase alternates under at least one letter set under which the
// whole left column alternates: the groups with the phrase's own neighbour
// pairs added still split in two. For a column that is not blocked.
class GroupAlternation {
public:
    GroupAlternation(const LeftColumn& left, const AlternationGroups& groups);
    bool Alternates(const std::vector<Char>& phrase);

private:
    // The phrase's node for `c` and the side of `c` relative to it.
    std::pair<std::uint32_t, std::uint8_t> NodeOf(Char c);

    const LeftColumn& left_;
    const AlternationGroups& groups_;
    ParityUnionFind nodes_;
    // Per phrase: the node of each group met, marked by the phrase's stamp,
    // and the node of each character outside the alphabet.
    std::vector<std::uint32_t> groupNode_;
    std::vector<std::uint32_t> groupStamp_;
    std::uint32_t stamp_ = 0;
    std::unordered_map<Char, std::uint32_t> outsideNode_;
};

}  // namespace vowlix
