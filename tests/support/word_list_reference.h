// A small word list read plainly, for the tests that hold the lexicon and
// the word-list families against it: every line's letters as discovery
// reads a phrase, searched one by one.
#pragma once

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "puzzle/features/phrase.h"

namespace vowlix::features {

using Letters = std::vector<Char>;

// The letters of `phrase`, as discovery reads them.
inline Letters Read(std::string_view phrase)
{
    PhraseReading reading;
    const auto letters = reading.Read(phrase).Letters();
    return Letters(letters.begin(), letters.end());
}

struct WordListReference {
    std::vector<Letters> words;  // the letters of every line that holds one
    // Lines end in LF or CR LF.
    explicit WordListReference(std::string_view list)
    {
        std::size_t begin = 0;
        while (begin < list.size()) {
            std::size_t end = list.find('\n', begin);
            if (end == std::string_view::npos) end = list.size();
            std::string_view line = list.substr(begin, end - begin);
            if (end < list.size() && !line.empty() && line.back() == '\r') line.remove_suffix(1);
            Letters letters = Read(line);
            if (!letters.empty()) words.push_back(std::move(letters));
            begin = end + 1;
        }
    }
    bool IsWord(const Letters& l) const { return std::ranges::find(words, l) != words.end(); }
    bool IsAnagram(Letters l) const
    {
        std::ranges::sort(l);
        return std::ranges::any_of(words, [&](Letters w) {
            std::ranges::sort(w);
            return w == l;
        });
    }
};

}  // namespace vowlix::features
