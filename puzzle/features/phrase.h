// A phrase read for features, once, in both readings a feature may take:
//   the rules' own (NFC, a-z upper-cased, blanks dropped, everything else
//   kept), so that a rule's verdict is the window's; and a setter's: its
//   letters only (NFC, a-z upper-cased; blanks, punctuation, digits and
//   symbols dropped, so "Madam, I'm Adam" reads the same backwards) and its
//   words, split at blanks, those without a letter dropped.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "puzzle/phrase_chars.h"
#include "puzzle/scratch_buffer.h"
#include "puzzle/text.h"

namespace vowlix::features {

// True for a character a setter reads as a letter: A-Z and a-z, and any
// code point from U+00C0 up that is not punctuation, a symbol, a mark or a
// digit of the common blocks. A byte that is not UTF-8 is no letter.
bool IsSetterLetter(Char c);

class PhraseReading;

// Views into the reading's buffers, valid until the next phrase is read.
class Phrase {
public:
    // The rules' reading.
    const PhraseChars& Rules() const { return *rules_; }
    // The letters, in order: A-Z upper-cased, other letters as they stand.
    std::span<const Char> Letters() const { return letters_; }
    // The number of words, and the letters of word w (from 0).
    std::size_t WordCount() const { return wordEnds_.size(); }
    std::span<const Char> Word(std::size_t w) const
    {
        const std::size_t begin = w == 0 ? 0 : wordEnds_[w - 1];
        return letters_.subspan(begin, wordEnds_[w] - begin);
    }
    // Uses of each of A-Z.
    const std::array<std::uint32_t, 26>& Tally() const { return tally_; }
    // Word w read as a phrase of its own: its letters, one word, and as the
    // rules' reading those letters too. Made on first ask for all the
    // words at once; valid as long as this phrase. A word's own words are
    // itself.
    const Phrase& WordPhrase(std::size_t w) const;

private:
    friend class PhraseReading;
    PhraseReading* reading_ = nullptr;  // none for a word read as a phrase
    const PhraseChars* rules_ = nullptr;
    std::span<const Char> letters_;
    std::span<const std::size_t> wordEnds_;
    std::array<std::uint32_t, 26> tally_{};
};

// Reads phrase after phrase into the same buffers.
class PhraseReading {
public:
    const Phrase& Read(std::string_view phrase);

private:
    friend class Phrase;
    const Phrase& Word(std::size_t w);

    PhraseReader rules_;
    // The words of the phrase read last, as phrases, once asked for.
    bool wordsRead_ = false;
    std::vector<Phrase> words_;
    std::vector<PhraseChars> wordRules_;
    std::vector<std::size_t> wordLengths_;
    ScratchBuffer<Char> letters_;
    ScratchBuffer<std::size_t> wordEnds_;
    Phrase read_;
};

// A letter's place in A-Z (0-25), or 26 for any other character.
constexpr std::size_t AlphabetIndex(Char c) { return c - 'A' < 26 ? c - 'A' : 26; }

}  // namespace vowlix::features
