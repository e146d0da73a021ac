// The word list's words and their sorted letters, each found by a hash.
#include "puzzle/features/lexicon.h"

#include <algorithm>
#include <array>
#include <bit>

#include "puzzle/box_lines.h"
#include "puzzle/char_text.h"
#include "puzzle/features/phrase.h"
#include "puzzle/mix64.h"

namespace vowlix::features {

namespace {

// Answers word and anagram questions from two hash tables built once by the constructor. It reads
// the list line by line, stores the letters as they stand and sorted in two parallel strings, and
// collects two hashes for each line, which Fill then turns into tables of line numbers. A lookup
// hashes the letters asked about, walks the slots in Find, and compares the stored letters before
// it says yes, so an equal hash alone is never taken as an answer. Lookups change nothing.
constexpr Char kNone = kInvalidByte + 0x100;  // no letter dropped or added

// A string's hash, read forwards or backwards.
template <class It>
std::uint64_t SequenceHash(It first, It last)
{
    // The multiplication at each step makes the order count, and taking iterators lets a backwards
    // lookup run without a reversed copy.
    std::uint64_t h = 0x9E3779B97F4A7C15u;
    for (; first != last; ++first) h = (h ^ *first) * 0x100000001B3u;
    return Mix64(h);
}

// A bag's hash: the same for every order of the letters, and changed by one
// letter more or less in one step.
std::uint64_t LetterHash(Char c) { return Mix64(c + 0x51ED27u); }
// A wrapping sum, so EAT and TEA hash alike and a letter is dropped by subtracting its LetterHash.
// The letters are mixed first because plain codes would make AD and BC collide: 65 + 68 = 66 + 67.
std::uint64_t BagHash(std::span<const Char> letters)
{
    std::uint64_t h = 0;
    for (const Char c : letters) h += LetterHash(c);
    return h;
}

void AppendLetter(Char c, std::string& out)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else {
        AppendCharText(c, out);
    }
}

// A line's letters, as UTF-8, are the letters from `first` to `last`.
template <class It>
bool SameLetters(std::string_view word, It first, It last)
{
    std::size_t pos = 0;
    for (; first != last; ++first) {
        if (pos == word.size()) return false;
        const auto byte = static_cast<unsigned char>(word[pos]);
        const Char c = byte < 0x80 ? word[pos++] : NextChar(word, pos);
        if (c != *first) return false;
    }
    return pos == word.size();
}

// Works as a remainder only because Fill makes the slot count a power of two: with 16 slots, a
// hash ending in 0x2B goes to slot 11.
std::size_t SlotOf(std::uint64_t hash, std::size_t slots) { return static_cast<std::size_t>(hash) & (slots - 1); }

constexpr std::uint64_t kLineBits = 0xFFFFFFFFu;
std::uint64_t SlotValue(std::uint64_t hash, std::size_t line) { return (hash & ~kLineBits) | (line + 1); }
std::size_t SlotLine(std::uint64_t slot) { return static_cast<std::size_t>(slot & kLineBits) - 1; }
bool SlotHash(std::uint64_t slot, std::uint64_t hash) { return ((slot ^ hash) & ~kLineBits) == 0; }

}  // namespace

template <class Same>
bool Lexicon::Find(const Index& index, std::uint64_t hash, Same&& same)
{
    const std::size_t mask = index.slots.size() - 1;
    for (std::size_t s = SlotOf(hash, index.slots.size());; s = (s + 1) & mask) {
        const std::uint64_t slot = index.slots[s];
        if (slot == 0) return false;
        if (SlotHash(slot, hash) && same(SlotLine(slot))) return true;
    }
}

template <class Pool>
void Lexicon::Fill(Index& index, std::span<const std::uint64_t> hashes, Pool&& pool)
{
    // At most half full, so that a miss ends soon.
    index.slots.assign(std::bit_ceil(std::max<std::size_t>(16, hashes.size() * 2)), 0);
    const std::size_t mask = index.slots.size() - 1;
    for (std::size_t line = 0; line < hashes.size(); ++line) {
        std::size_t s = SlotOf(hashes[line], index.slots.size());
        for (; index.slots[s] != 0; s = (s + 1) & mask) {
            const std::uint64_t slot = index.slots[s];
            // Leaving the loop here keeps the slot non-zero, which the test below reads as a
            // duplicate. The earliest line stands for its equals, and `size` counts different
            // entries only.
            if (SlotHash(slot, hashes[line]) && pool(SlotLine(slot)) == pool(line)) break;
        }
        if (index.slots[s] != 0) continue;  // a line alike is there
        index.slots[s] = SlotValue(hashes[line], line);
        ++index.size;
    }
}

Lexicon::Lexicon(std::string_view listText) : text_(listText)
{
    // The lines read first, then indexed in tight loops: the index's
    // misses in the cache then overlap. A line's letters take no more bytes
    // than the line.
    const std::size_t lines = static_cast<std::size_t>(std::ranges::count(text_, '\n')) + 1;
    lines_.reserve(lines);
    begins_.reserve(lines + 1);
    letters_.reserve(text_.size());
    sorted_.reserve(text_.size());
    PhraseReading reading;
    std::vector<Char> sorted;
    std::vector<std::uint64_t> wordHashes, bagHashes;
    std::array<bool, 128> asciiSeen{};
    // Line i runs from begins_[i] to begins_[i + 1], so there is one entry more than lines: CAT
    // and DOGS give 0, 3, 7.
    begins_.push_back(0);
    ForEachBoxLine(text_, [&](std::string_view line) {
        const std::span<const Char> letters = reading.Read(line).Letters();
        if (letters.empty()) return true;
        // An offset, not a pointer, so it still holds when the Lexicon, and text_ with it, is
        // copied or moved.
        lines_.push_back(static_cast<std::size_t>(line.data() - text_.data()));
        sorted.assign(letters.begin(), letters.end());
        std::ranges::sort(sorted);
        for (const Char c : letters) AppendLetter(c, letters_);
        for (const Char c : sorted) AppendLetter(c, sorted_);
        // Sorting changes no letter's byte length, so this one offset serves both letters_ and
        // sorted_.
        begins_.push_back(letters_.size());
        wordHashes.push_back(SequenceHash(letters.begin(), letters.end()));
        bagHashes.push_back(BagHash(sorted));
        maxLength_ = std::max(maxLength_, letters.size());
        for (const Char c : sorted) {
            if (c < asciiSeen.size()) {
                asciiSeen[c] = true;
            } else if (!std::ranges::binary_search(alphabet_, c)) {
                alphabet_.insert(std::ranges::upper_bound(alphabet_, c), c);
            }
        }
        return true;
    });
    Fill(words_, wordHashes, [&](std::size_t line) { return Letters(line); });
    Fill(bags_, bagHashes, [&](std::size_t line) { return Sorted(line); });
    std::vector<Char> ascii;
    for (Char c = 0; c < asciiSeen.size(); ++c) {
        if (asciiSeen[c]) ascii.push_back(c);
    }
    // ASCII codes are below the others, so putting them in front keeps alphabet_ in the code order
    // that FirstAdded relies on.
    alphabet_.insert(alphabet_.begin(), ascii.begin(), ascii.end());
}

std::string_view Lexicon::Line(std::size_t i) const
{
    const std::string_view rest = std::string_view(text_).substr(lines_[i]);
    std::string_view line = rest.substr(0, std::min(rest.find('\n'), rest.size()));
    if (line.size() != rest.size() && line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

bool Lexicon::IsWord(std::span<const Char> letters) const
{
    if (letters.empty() || letters.size() > maxLength_) return false;
    return Find(words_, SequenceHash(letters.begin(), letters.end()),
                [&](std::size_t line) { return SameLetters(Letters(line), letters.begin(), letters.end()); });
}

bool Lexicon::IsWordBackwards(std::span<const Char> letters) const
{
    if (letters.empty() || letters.size() > maxLength_) return false;
    return Find(words_, SequenceHash(letters.rbegin(), letters.rend()),
                [&](std::size_t line) { return SameLetters(Letters(line), letters.rbegin(), letters.rend()); });
}

bool Lexicon::FindBag(std::span<const Char> letters, Char dropped, Char added) const
{
    // The comparisons count as 1 or 0. Dropping from an empty phrase wraps to the largest size_t,
    // which the next test refuses.
    const std::size_t length = letters.size() - (dropped != kNone) + (added != kNone);
    if (length == 0 || length > maxLength_) return false;
    std::uint64_t hash = BagHash(letters);
    if (dropped != kNone) {
        // A letter that isn't there must be refused before the subtraction, or the hash would
        // belong to no real bag.
        if (std::ranges::find(letters, dropped) == letters.end()) return false;
        hash -= LetterHash(dropped);
    }
    if (added != kNone) hash += LetterHash(added);
    // An entry is sorted: each run of one letter must be as long as the
    // letter's uses in the bag; with the lengths equal, that is the bag.
    return Find(bags_, hash, [&](std::size_t line) {
        const std::string_view bag = Sorted(line);
        std::size_t pos = 0, read = 0;
        while (pos < bag.size()) {
            // NextChar moves `pos` past the letter; the loop below moves it on only while the same
            // letter follows. For BOOKS without S, the entry BKOO gives runs of 1, 1 and 2, equal
            // to the uses, and `read` reaches 4.
            const Char c = NextChar(bag, pos);
            std::size_t run = 1;
            for (std::size_t next = pos; next < bag.size() && NextChar(bag, next) == c; pos = next) ++run;
            const auto uses = static_cast<std::size_t>(std::ranges::count(letters, c)) - (c == dropped) + (c == added);
            if (uses != run) return false;
            read += run;
        }
        return read == length;
    });
}

bool Lexicon::IsAnagramOfWord(std::span<const Char> letters) const { return FindBag(letters, kNone, kNone); }

bool Lexicon::IsAnagramOfWordWithout(std::span<const Char> letters, Char dropped) const
{
    // With kNone let through, FindBag would drop nothing and answer the plain anagram question
    // instead.
    return dropped != kNone && FindBag(letters, dropped, kNone);
}

bool Lexicon::IsAnagramOfWordWith(std::span<const Char> letters, Char added) const
{
    return added != kNone && FindBag(letters, kNone, added);
}

}  // namespace vowlix::features
