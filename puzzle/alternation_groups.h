// Rule 2 for every letter set at once: a phrase alternates exactly when each
// pair of neighbouring characters falls on opposite sides of the set, so the
// left column's neighbour pairs split its alphabet into groups of two sides,
// and the letter sets under which the whole column alternates are those that
// hold one side of every group and nothing of the other.
#pragma once

#include <cstddef>
#include <cstdint>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "puzzle/left_column.h"
#include "puzzle/nfc_cache.h"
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
//
// Each of the phrase's characters stands for a node: its group's (with its
// side in the group), or one of its own for a character outside the left
// alphabet. ASCII characters, most of a word list, are read through a
// table; a phrase is brought into NFC only when it may need it.
class GroupAlternation {
public:
    GroupAlternation(const LeftColumn& left, const AlternationGroups& groups);
    // `phrase` as typed.
    bool Alternates(std::string_view phrase);

private:
    struct Node {
        std::uint32_t id;
        std::uint8_t side;
    };
    static constexpr std::uint32_t kSkip = UINT32_MAX;

    enum class Walked { Alternates, Fails, NeedsNfc };
    // Reads the phrase's pairs; with `mayNeedNfc`, stops at the first sign
    // that the phrase must be brought into NFC first.
    Walked Walk(std::string_view phrase, bool mayNeedNfc);

    Node NodeOf(Char c);

    const LeftColumn& left_;
    const AlternationGroups& groups_;
    std::uint32_t groupCount_ = 0;
    // Nodes: the groups, then one per byte value (ASCII characters outside
    // the alphabet, invalid bytes), then the other characters outside it,
    // numbered per phrase.
    // Each ASCII byte's node as ApplyRule reads it; kSkip for a blank.
    std::array<Node, 128> byteNodes_{};
    ParityUnionFind nodes_;
    std::unordered_map<Char, std::uint32_t> wideNodes_;
    std::string normalised_;
    NfcCache nfc_;
};

}  // namespace vowlix
