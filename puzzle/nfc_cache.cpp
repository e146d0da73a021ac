// NFC a word at a time, each distinct word normalised once. One pass over
// the text: words that need nothing are copied as they stand, and nothing
// is copied at all until the first word that may need NFC.
#include "puzzle/nfc_cache.h"

#include <cstring>
#include <utility>

#include "puzzle/mix64.h"
#include "puzzle/nfc.h"

namespace vowlix {

std::uint64_t NfcCache::Hash(std::string_view word)
{
    // Eight bytes at a time, the last ones padded with zeros.
    std::uint64_t hash = word.size();
    for (std::size_t at = 0; at < word.size(); at += 8) {
        std::uint64_t bytes = 0;
        std::memcpy(&bytes, word.data() + at, word.size() - at < 8 ? word.size() - at : 8);
        hash = Mix64(hash ^ bytes);
    }
    return hash;
}

// The entry that holds `word`, or the free one where it would go.
NfcCache::Entry& NfcCache::Place(std::string_view word, std::uint64_t hash)
{
    const std::size_t mask = entries_.size() - 1;
    for (std::size_t at = static_cast<std::size_t>(hash) & mask;; at = (at + 1) & mask) {
        Entry& entry = entries_[at];
        if (!entry.used || (entry.hash == hash && entry.word == word)) return entry;
    }
}

// Doubles the table: it stays at most half full, so lookups stay short.
void NfcCache::Grow()
{
    std::vector<Entry> old = std::move(entries_);
    entries_.assign(old.empty() ? 64 : 2 * old.size(), Entry{});
    for (Entry& entry : old) {
        if (entry.used) Place(entry.word, entry.hash) = std::move(entry);
    }
}

bool NfcCache::ToNfc(std::string_view text, std::string& out)
{
    bool copying = false;
    std::size_t start = 0;   // of the current word
    std::size_t copied = 0;  // text before this is in `out`
    bool mayNeed = false;    // the current word holds a byte from kFirstNfcLead up
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size() || text[i] == ' ';
        if (!end) {
            mayNeed = mayNeed || static_cast<unsigned char>(text[i]) >= kFirstNfcLead;
            continue;
        }
        if (mayNeed) {
            if (!copying) {
                out.clear();
                copying = true;
            }
            out.append(text.substr(copied, start - copied));
            const std::string_view word = text.substr(start, i - start);
            // The first word makes the table; it never fills past half.
            if (2 * (kept_ + 1) > entries_.size() && kept_ < kMostWords) Grow();
            const std::uint64_t hash = Hash(word);
            Entry& entry = Place(word, hash);
            if (entry.used) {
                out.append(entry.nfc);
            } else {
                if (!vowlix::ToNfc(word, word_)) word_.assign(word);
                out.append(word_);
                if (kept_ < kMostWords) {
                    entry = Entry{hash, std::string(word), word_, true};
                    ++kept_;
                }
            }
            copied = i;
            mayNeed = false;
        }
        start = i + 1;
    }
    if (copying) out.append(text.substr(copied));
    return copying;
}

}  // namespace vowlix
