// NFC a word at a time, each distinct word normalised once.
#include "puzzle/nfc_cache.h"

#include "puzzle/nfc.h"

namespace vowlix {

bool NfcCache::ToNfc(std::string_view text, std::string& out)
{
    if (!MayNeedNfc(text)) return false;
    out.clear();
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view word = text.substr(start, end - start);
        if (!MayNeedNfc(word)) {
            out.append(word);
        } else if (const auto it = words_.find(word); it != words_.end()) {
            out.append(it->second);
        } else {
            if (!vowlix::ToNfc(word, word_)) word_.assign(word);
            out.append(word_);
            if (words_.size() < kMostWords) words_.emplace(word, word_);
        }
        if (end == text.size()) break;
        out += ' ';
        start = end + 1;
    }
    return true;
}

}  // namespace vowlix
