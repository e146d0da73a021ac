// A word list as the word-list families read it: each line's letters as a
// word (features' reading of a phrase, so "Aaron's" is AARONS), looked up
// as they stand, backwards, and as a bag of letters for anagrams.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/text.h"

namespace vowlix::features {

class Lexicon {
public:
    // The lines of `listText` as a box's lines (LF or CR LF; a final line
    // break adds none). The text is copied.
    explicit Lexicon(std::string_view listText);

    // The lines that hold a letter, exactly as they stand, in list order: the
    // words random phrases are drawn from. A line without a letter (empty,
    // blanks, punctuation) is no word and is not among them.
    std::size_t Lines() const { return lines_.size(); }
    std::string_view Line(std::size_t i) const;

    // Different words (lines alike in their letters are one word), the most
    // letters of one, and every letter its words use, in code order.
    std::size_t Words() const { return words_.size; }
    std::size_t MaxLength() const { return maxLength_; }
    std::span<const Char> Alphabet() const { return alphabet_; }

    // `letters` is a word of the list; read backwards it is one.
    bool IsWord(std::span<const Char> letters) const;
    bool IsWordBackwards(std::span<const Char> letters) const;
    // Some word has exactly these letters, in some order; with one `dropped`
    // (false when `letters` holds none) or one `added`.
    bool IsAnagramOfWord(std::span<const Char> letters) const;
    bool IsAnagramOfWordWithout(std::span<const Char> letters, Char dropped) const;
    bool IsAnagramOfWordWith(std::span<const Char> letters, Char added) const;

private:
    // An open addressed index of lines by the hash of their letters (as
    // they stand, or sorted): one line for all that are alike. A slot holds
    // the hash's high half beside the line, so that a probe past another
    // line reads no more memory than the slot.
    struct Index {
        std::vector<std::uint64_t> slots;  // hash's high half | line + 1; 0 is empty
        std::size_t size = 0;
    };
    // A line's letters as UTF-8, as they stand and sorted.
    std::string_view Letters(std::size_t line) const
    {
        return std::string_view(letters_).substr(begins_[line], begins_[line + 1] - begins_[line]);
    }
    std::string_view Sorted(std::size_t line) const
    {
        return std::string_view(sorted_).substr(begins_[line], begins_[line + 1] - begins_[line]);
    }
    template <class Same>
    static bool Find(const Index& index, std::uint64_t hash, Same&& same);
    // Adds every line to `index`; `pool` gives a line's letters.
    template <class Pool>
    static void Fill(Index& index, std::span<const std::uint64_t> hashes, Pool&& pool);
    bool FindBag(std::span<const Char> letters, Char dropped, Char added) const;

    std::string text_;
    std::vector<std::size_t> lines_;  // where each begins in text_
    // Each line's letters, as they stand and sorted, at the same places:
    // UTF-8, a byte for each of A-Z, where a Char would take four.
    std::string letters_;
    std::string sorted_;
    std::vector<std::size_t> begins_;
    Index words_;
    Index bags_;
    std::size_t maxLength_ = 0;
    std::vector<Char> alphabet_;
};

}  // namespace vowlix::features
