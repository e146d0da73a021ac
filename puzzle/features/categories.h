// Categories of words (animals, colours, countries, ...) for the families
// that find a category's word hidden in a phrase or as the whole phrase,
// and their plain text file: each category's name in brackets, then its
// words, one a line:
//   [colour]
//   RED
//   TEAL
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/text.h"

namespace vowlix::features {

// Bit c for category c.
using CategoryMask = std::uint64_t;
inline constexpr std::size_t kMaxCategories = 64;

struct Category {
    std::string name;  // a person's word: "animal", "body part", "colour"
    std::vector<std::string> words;
};

class Categories {
public:
    Categories() = default;
    // The first kMaxCategories of `categories`. Each word is read as
    // features read a phrase (its letters only, a-z upper-cased); one of
    // fewer than kMinLetters letters would be found hidden almost anywhere
    // and is left out.
    explicit Categories(std::vector<Category> categories);
    static constexpr std::size_t kMinLetters = 3;

    std::size_t Size() const { return names_.size(); }
    std::string_view Name(std::size_t c) const { return names_[c]; }
    // The category's words as read, sorted, each once.
    std::span<const std::string> Words(std::size_t c) const { return words_[c]; }
    // The category with this name; none when there is no such category.
    std::optional<std::size_t> Find(std::string_view name) const;

    // The categories with a word lying within `letters` (a phrase's letters,
    // across its word boundaries): "Pea chest" hides PEACH, a fruit.
    CategoryMask Hidden(std::span<const Char> letters) const;
    // The categories `letters` is a word of.
    CategoryMask WholeWord(std::span<const Char> letters) const;
    // The categories with a word that `letters` rearranges into another
    // order: "Lion" is LOIN, "Wolf" is FLOW, no anagram of itself.
    CategoryMask Anagram(std::span<const Char> letters) const;

private:
    // One trie of every category's words, with the links of a matching
    // automaton: a phrase is read once, letter by letter, whatever its length.
    std::uint32_t Child(std::uint32_t node, Char c) const;
    std::uint32_t AddChild(std::uint32_t node, Char c);
    void Grow();
    void Link();

    std::vector<std::string> names_;
    std::vector<std::vector<std::string>> words_;
    // Children by (node, letter) in an open addressed table.
    std::vector<std::uint64_t> edgeKeys_;  // node << 21 | letter, + 1; 0 is empty
    std::vector<std::uint32_t> edgeChildren_;
    std::size_t edges_ = 0;
    std::vector<CategoryMask> ends_;     // the categories of the word ending at a node
    std::vector<CategoryMask> hidden_;   // those of every word ending there (a suffix's too)
    std::vector<std::uint32_t> suffix_;  // the node of the longest proper suffix in the trie

    // Every word's letters as a bag, sorted by the bag's hash (a sum over
    // its letters, so a phrase's is had without sorting it): the letters,
    // sorted, in bagLetters_, the categories with a word of them, and those
    // with two or more, where a word is another's anagram.
    struct Bag {
        std::uint64_t hash = 0;
        std::uint32_t begin = 0, end = 0;
        CategoryMask categories = 0, twice = 0;
    };
    void IndexBags();
    std::vector<Bag> bags_;
    std::vector<Char> bagLetters_;
};

// The categories file's text; a category without a word is written too.
std::string WriteCategoriesFile(const Categories& categories);

struct CategoriesFile {
    Categories categories;
    std::string error;  // empty when the text read well: else what is wrong, at which line
};
// Reads the text WriteCategoriesFile writes; blank lines and lines that
// begin with '#' are skipped. A word before the first name, a name that is
// empty or given twice, or more than kMaxCategories categories is an error.
CategoriesFile ReadCategoriesFile(std::string_view text);

}  // namespace vowlix::features
