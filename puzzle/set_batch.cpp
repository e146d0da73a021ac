// Preparing a batch of letter sets, and the pass over phrases that are not
// plain ASCII.
#include "puzzle/set_batch.h"

#include <algorithm>

#include "puzzle/letter_set.h"
#include "puzzle/nfc.h"

namespace vowlix {

// Letter sets are tested together by giving each a lane in one word, so that a single table lookup
// classifies a character for all of them. The constructor fills tables for ASCII, for invalid
// bytes and for the wider characters the sets list. EvaluateChars then walks a phrase through
// CharLanes and those tables, normalising it only when the first pass meets a byte that may need
// it. The mask's shift needs fewer than 32 sets; three sets give 7.
SetBatch::SetBatch(std::span<const std::string_view> letterSets)
    : size_(letterSets.size()), lanesMask_((std::uint32_t{1} << letterSets.size()) - 1)
{
    std::vector<LetterSet> sets;
    sets.reserve(size_);
    std::vector<Char> wide;
    for (const std::string_view text : letterSets) {
        const std::string normalised = UpperCased(Nfc(text));
        sets.emplace_back(normalised);
        for (std::size_t pos = 0; pos < normalised.size();) {
            const Char c = NextChar(normalised, pos);
            // ASCII and invalid bytes have tables of their own, so only the characters between
            // them need the sorted list.
            if (c >= 0x80 && c < kInvalidByte) wide.push_back(c);
        }
    }
    std::sort(wide.begin(), wide.end());
    wide.erase(std::unique(wide.begin(), wide.end()), wide.end());

    const auto lanesOf = [&](Char c) {
        Word word = 0;
        for (unsigned i = 0; i < size_; ++i) word |= Lane(i, sets[i].Position(c) != 0 ? kMember : kNonMember);
        return word;
    };
    for (unsigned i = 0; i < size_; ++i) nonMember_ |= Lane(i, kNonMember);
    // Lower-case letters take their capital's lanes, so phrases need no upper-casing.
    for (unsigned b = 0; b < 0x80; ++b) byteLanes_[b] = lanesOf(UpperChar(b));
    // Replaces what the loop stored: a blank is no member even of a set that lists it.
    byteLanes_[kBlank] = Lane(kBlankLane, 1);
    keep_[kBlank] = ~Word{0};
    special_['\r'] = kCarriageReturn;
    for (unsigned b = 0x80; b < 0x100; ++b) special_[b] = kWide;
    for (unsigned b = 0x80; b < 0x100; ++b) invalidLanes_[b - 0x80] = lanesOf(kInvalidByte + b);
    for (unsigned i = 0; i < size_ && i < BlockMaskTables::kSets; ++i) {
        for (unsigned b = 0; b < 0x80; ++b) {
            // Blanks and line breaks are never members here: a set may list
            // them, but in a box's text they part characters and lines.
            if (b != kBlank && b != '\n' && LaneValue(byteLanes_[b], i) == kMember) {
                // The low four bits pick the entry and the high bits the flag: 'A' (0x41) sets bit
                // 4 of entry 1.
                blockTables_.bitmap[i][b & 0x0F] |= 1u << (b >> 4);
            }
        }
    }
    wide_.reserve(wide.size());
    for (const Char c : wide) wide_.emplace_back(c, lanesOf(c));
    // True when no set lists a character below U+0800, so every two-byte character is a
    // non-member. The list is sorted, so its front decides.
    twoByteChars_ = wide.empty() || wide.front() >= 0x800;
}

SetBatch::Word SetBatch::CharLanes(Char c) const
{
    if (c < 0x80) return byteLanes_[c];
    if (c >= kInvalidByte) return invalidLanes_[c - kInvalidByte - 0x80];
    // A character no set lists is absent here and counts as a non-member in every lane.
    const auto it = std::lower_bound(wide_.begin(), wide_.end(), c,
                                     [](const auto& entry, Char value) { return entry.first < value; });
    return it != wide_.end() && it->first == c ? it->second : nonMember_;
}

void SetBatch::EvaluateChars(std::string_view phrase, Outcome& outcome) const
{
    // Most phrases hold no byte from kFirstNfcLead up and are already in
    // NFC: the decoding pass finds out as it goes, so they are read once.
    if (EvaluateDecoded(phrase, true, outcome)) return;
    if (nfc_.ToNfc(phrase, scratch_)) phrase = scratch_;
    EvaluateDecoded(phrase, false, outcome);
}

bool SetBatch::EvaluateDecoded(std::string_view phrase, bool stopAtNfcLead, Outcome& outcome) const
{
    // A first pass that gave up may have added chunks already, so the second must start from zero.
    outcome.counted.fill(0);
    Lanes lanes;
    std::size_t chunk = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(phrase.data());
    for (std::size_t pos = 0; pos < phrase.size();) {
        Word current;
        Word keep;
        if (bytes[pos] < 0x80) {
            current = byteLanes_[bytes[pos]];
            keep = keep_[bytes[pos]];
            ++pos;
        } else {
            if (stopAtNfcLead && bytes[pos] >= kFirstNfcLead) return false;
            current = CharLanes(NextChar(phrase, pos));
            keep = 0;
        }
        lanes.Step(current, keep);
        // Sums are emptied every kChunk characters, while the rest of the lanes' state carries
        // over, so alternation is followed across the boundary. A chunk that fills exactly at the
        // phrase's end is left to Finish.
        if (++chunk == kChunk && pos < phrase.size()) {
            AddChunk(lanes.sums, chunk, outcome);
            lanes.sums = 0;
            chunk = 0;
        }
    }
    Finish(lanes, chunk, outcome);
    return true;
}

}  // namespace vowlix
