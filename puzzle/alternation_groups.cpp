// Rule 2's groups by union-find with sides, and the test of a right phrase
// against them.
#include "puzzle/alternation_groups.h"

#include <algorithm>

#include "puzzle/nfc.h"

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
    : left_(left), groups_(groups), groupCount_(static_cast<std::uint32_t>(groups.groups.size()))
{
    for (std::uint32_t b = 0; b < 0x80; ++b) byteNodes_[b] = NodeOf(UpperChar(b));
    byteNodes_[kBlank] = {kSkip, 0};
}

GroupAlternation::Node GroupAlternation::NodeOf(Char c)
{
    const std::size_t index = left_.IndexOf(c);
    if (index != LeftColumn::kNotInAlphabet) return {groups_.groupOf[index], groups_.sideOf[index]};
    if (c < 0x80) return {groupCount_ + c, 0};
    if (c >= kInvalidByte) return {groupCount_ + (c - kInvalidByte), 0};
    const auto [it, added] = wideNodes_.try_emplace(c, 0);
    if (added) it->second = groupCount_ + 256 + static_cast<std::uint32_t>(wideNodes_.size() - 1);
    return {it->second, 0};
}

bool GroupAlternation::Alternates(std::string_view phrase)
{
    const Walked walked = Walk(phrase, true);
    if (walked != Walked::NeedsNfc) return walked == Walked::Alternates;
    if (nfc_.ToNfc(phrase, normalised_)) phrase = normalised_;
    return Walk(phrase, false) == Walked::Alternates;
}

GroupAlternation::Walked GroupAlternation::Walk(std::string_view phrase, bool mayNeedNfc)
{
    // Room for each character outside the alphabet: no more of them than
    // the phrase has bytes, nor than there are code points.
    nodes_.Reset(groupCount_ + 256 + static_cast<std::uint32_t>(std::min<std::size_t>(phrase.size(), 0x110000)));
    if (!wideNodes_.empty()) {
        // A map grown by one long line would cost its whole bucket array to
        // clear for every later phrase: a large one is let go instead.
        if (wideNodes_.bucket_count() > 1024) {
            wideNodes_ = {};
        } else {
            wideNodes_.clear();
        }
    }
    // Every character below U+0300 (lead byte below kFirstNfcLead) is one
    // that NFC leaves as it is and that composes with nothing before it;
    // only one from U+0300 up may join the character before it (e and
    // U+0301 are one character) or change. So the walk stops at the first
    // such byte, and a pair that fails is final unless one follows it at
    // once.
    const auto fails = [&](std::size_t pos) {
        const bool joinsNext = pos < phrase.size() && static_cast<unsigned char>(phrase[pos]) >= kFirstNfcLead;
        return mayNeedNfc && joinsNext ? Walked::NeedsNfc : Walked::Fails;
    };
    Node previous{kSkip, 0};
    for (std::size_t pos = 0; pos < phrase.size();) {
        const auto b = static_cast<unsigned char>(phrase[pos]);
        Node current;
        if (b < 0x80) {
            current = byteNodes_[b];
            ++pos;
            if (current.id == kSkip) continue;
        } else {
            if (mayNeedNfc && b >= kFirstNfcLead) return Walked::NeedsNfc;
            current = NodeOf(NextChar(phrase, pos));
        }
        if (previous.id != kSkip) {
            // The two characters must differ in side: their nodes must differ
            // by the sides they hold within their groups, and one more. Two
            // of one group (or one character twice) differ by their sides
            // alone.
            if (current.id == previous.id) {
                if (current.side == previous.side) return fails(pos);
            } else if (!nodes_.Join(previous.id, current.id,
                                    static_cast<std::uint8_t>(1 ^ previous.side ^ current.side))) {
                return fails(pos);
            }
        }
        previous = current;
    }
    return Walked::Alternates;
}

}  // namespace vowlix
