// Reading a phrase's letters and words from the rules' reading of it.
#include "puzzle/features/phrase.h"

#include <algorithm>

namespace vowlix::features {

// Filters a phrase down to its letters and hands out views of them. Read takes the rules'
// characters, keeps those IsSetterLetter accepts, and records where words end and how often A-Z
// occur. WordPhrase goes back through the reading to Word, which builds a phrase for each word on
// the first request after a Read. The next Read reuses the same buffers, so earlier views must not
// be kept.
bool IsSetterLetter(Char c)
{
    // One comparison per range is enough as Char is unsigned: '0' - 'A' wraps to a huge value and
    // fails.
    if (c < 0x80) return c - 'A' < 26 || c - 'a' < 26;
    if (c < 0xC0 || c == 0xD7 || c == 0xF7) return false;  // Latin-1's signs, x and division
    // Combining marks, general punctuation to the symbol blocks, CJK
    // punctuation, variation selectors, half-width forms' punctuation,
    // specials, and the emoji and pictograph planes' blocks.
    struct Range {
        Char first, last;
    };
    // Both ends are inclusive. Full-width A, 0xFF21, falls in the gap between 0xFF20 and 0xFF3B
    // and so counts as a letter.
    static constexpr Range kNotLetters[] = {
        {0x02B0, 0x036F},
        {0x2000, 0x2BFF},
        {0x2E00, 0x2E7F},
        {0x3000, 0x303F},
        {0xFE00, 0xFE0F},
        {0xFE30, 0xFE6F},
        {0xFF00, 0xFF20},
        {0xFF3B, 0xFF40},
        {0xFF5B, 0xFF65},
        {0xFFF0, 0xFFFF},
        {0x1F000, 0x1FAFF},
        {0xE0000, 0xE007F},
        {kInvalidByte, kInvalidByte + 0xFF},
    };
    for (const Range& r : kNotLetters) {
        if (c >= r.first && c <= r.last) return false;
    }
    return true;
}

const Phrase& Phrase::WordPhrase(std::size_t w) const { return reading_ ? reading_->Word(w) : *this; }

const Phrase& PhraseReading::Word(std::size_t w)
{
    if (!wordsRead_) {
        const std::size_t count = read_.WordCount();
        // Sized before any view is taken: the views point into these.
        words_.resize(std::max(words_.size(), count));
        // The vectors never shrink, so entries past `count` may be left from a longer phrase; `w`
        // must be below WordCount().
        wordRules_.resize(std::max(wordRules_.size(), count));
        wordLengths_.resize(std::max(wordLengths_.size(), count));
        for (std::size_t i = 0; i < count; ++i) {
            const std::span<const Char> letters = read_.Word(i);
            Phrase& word = words_[i];
            PhraseChars& rules = wordRules_[i];
            wordLengths_[i] = letters.size();
            word.reading_ = nullptr;
            word.letters_ = letters;
            // A single end, equal to the letter count, makes WordCount() 1 and Word(0) the whole
            // word.
            word.wordEnds_ = std::span<const std::size_t>(&wordLengths_[i], 1);
            word.tally_ = {};
            rules.chars = letters;
            rules.wordEnds = word.wordEnds_;
            rules.asciiSeen = {};
            rules.others.clear();
            for (const Char c : letters) {
                const std::size_t a = AlphabetIndex(c);
                if (a < 26) ++word.tally_[a];
                if (c < 0x80) {
                    // One bit per character: 'A' is 65, so word 1, bit 1.
                    rules.asciiSeen[c >> 6] |= std::uint64_t{1} << (c & 63);
                    continue;
                }
                const auto at = std::find_if(rules.others.begin(), rules.others.end(),
                                             [&](const auto& other) { return other.first == c; });
                if (at == rules.others.end()) {
                    rules.others.emplace_back(c, 1);
                } else {
                    ++at->second;
                }
            }
            // Entries were added in order of first use; each character has one entry, so this
            // orders them by code point.
            std::sort(rules.others.begin(), rules.others.end());
            word.rules_ = &rules;
        }
        wordsRead_ = true;
    }
    return words_[w];
}

const Phrase& PhraseReading::Read(std::string_view text)
{
    const PhraseChars& rules = rules_.Read(text);
    // Without this, Word would go on returning the previous phrase's words.
    wordsRead_ = false;
    read_.reading_ = this;
    read_.rules_ = &rules;
    read_.tally_ = {};
    // Filtering only drops characters, so the unfiltered sizes are enough for the unchecked writes
    // below.
    Char* const letters = letters_.Reserve(rules.chars.size());
    std::size_t* const wordEnds = wordEnds_.Reserve(rules.wordEnds.size());
    std::size_t n = 0, words = 0, from = 0;
    for (const std::size_t end : rules.wordEnds) {
        const std::size_t begin = n;
        for (std::size_t i = from; i < end; ++i) {
            const Char c = rules.chars[i];
            if (!IsSetterLetter(c)) continue;
            letters[n++] = c;
            const std::size_t a = AlphabetIndex(c);
            if (a < 26) ++read_.tally_[a];
        }
        from = end;
        if (n != begin) wordEnds[words++] = n;
    }
    read_.letters_ = std::span<const Char>(letters, n);
    read_.wordEnds_ = std::span<const std::size_t>(wordEnds, words);
    return read_;
}

}  // namespace vowlix::features
