// The search with the runs that read a phrase's characters rather than
// byte lanes: rules 3 and 4 with every letter set, then the phrase
// properties asked for. Each phrase of a column is read once (PhraseReader)
// for all of them, so a word list takes one pass however many runs there
// are. Outcomes are told in report order: rule 3 set by set, rule 4 set by
// set, the properties in the order given; the first run that passes the
// left column tells its solutions as the right column is read, the others
// keep theirs until their turn. A long right column can be cut into pieces
// read on several threads at once; the outcome is told the same.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "puzzle/property_sink.h"
#include "puzzle/search_sink.h"

namespace vowlix {

struct PhraseSearchInput {
    bool rule3 = false;
    bool rule4 = false;
    std::vector<std::string_view> letterSets;  // each exactly as given
    std::vector<std::size_t> properties;       // indices into kPhraseProperties
    std::string_view leftText;                 // the columns as box texts
    std::string_view rightText;
    // The right column is read in this many pieces (cut at line ends) on
    // this many threads; with more than one piece every solution is told
    // once all are read.
    std::size_t pieces = 1;
    std::size_t threads = 1;
};

// Rule runs are told to `rules` (rule 3 as a count, like rule 1; rule 4 as
// true/false, like rule 2), property runs to `properties`. `found`, when
// given, counts the solutions as they are found, on whichever thread.
void RunPhraseSearch(const PhraseSearchInput& input, SearchSink& rules, PropertySink& properties,
                     std::atomic<std::uint64_t>* found = nullptr);

}  // namespace vowlix
