// A reader of WordNet's noun database in its own format (index.noun and
// data.noun, as Debian's wordnet-base installs them), and the categories the
// word families use, gathered from it: the single-word nouns under each of
// a table of roots ("animal" is every kind of animal WordNet knows).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/features/categories.h"

namespace vowlix::features {

// Views into the two texts, which must outlive it. Nothing is read ahead:
// a synset's line is read where its offset points when it is asked for.
class WordNetNouns {
public:
    WordNetNouns(std::string_view indexNoun, std::string_view dataNoun) : index_(indexNoun), data_(dataNoun) {}

    // The synset offset of `lemma` (as index.noun writes it: lower case, _
    // for a blank) in its sense `sense` (from 1); none when the index lacks
    // it.
    std::optional<std::size_t> Synset(std::string_view lemma, std::size_t sense) const;

    // The lemmas of the synset at `offset` and of every synset below it by
    // hyponym pointers (~), and by instance pointers (~i) too when
    // `instances`: each synset read once, whatever cycles a damaged file
    // holds. A pointer to no synset line is passed over.
    std::vector<std::string_view> LemmasUnder(std::size_t offset, bool instances) const;

private:
    struct SynsetLine {
        std::vector<std::string_view> lemmas;
        std::vector<std::size_t> hyponyms;
    };
    // The synset whose line begins at `offset`, with its hyponyms (and
    // instances); none when no well-formed line of that offset begins there.
    std::optional<SynsetLine> Read(std::size_t offset, bool instances) const;

    std::string_view index_;
    std::string_view data_;
};

// The categories WordNet has, in the table's order, and the names of those
// whose roots it lacks.
struct WordNetCategories {
    Categories categories;
    std::vector<std::string> missing;
};
WordNetCategories CategoriesFromWordNet(std::string_view indexNoun, std::string_view dataNoun);

}  // namespace vowlix::features
