// NFC a word at a time, each distinct word normalised once. One pass over
// the text: words that need nothing are copied as they stand, and nothing
// is copied at all until the first word that may need NFC.
#include "puzzle/nfc_cache.h"

#include "puzzle/nfc.h"

namespace vowlix {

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
            if (const auto it = words_.find(word); it != words_.end()) {
                out.append(it->second);
            } else {
                if (!vowlix::ToNfc(word, word_)) word_.assign(word);
                out.append(word_);
                if (words_.size() < kMostWords) words_.emplace(word, word_);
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
