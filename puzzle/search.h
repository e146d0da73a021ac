// The search: every ticked rule with every letter set over the left column,
// and where the whole left column agrees, over the right column.
//
// Seam to the front ends: the search sees no widget. It takes its inputs as
// data (the rule flags in list order and the lines of the three boxes) and
// tells its outcome to a SearchSink; ReportSink turns that into the
// window's report and notices.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/rules.h"
#include "puzzle/search_report.h"
#include "puzzle/search_sink.h"

namespace vowlix {

struct SearchInput {
    std::vector<bool> ruleFlags;  // one per rules-list entry; entry i is rule i + 1
    std::vector<std::string_view> letterSets;
    std::vector<std::string_view> leftPhrases;
    std::vector<std::string_view> rightPhrases;
};

// `message` is ApplyRule's message box, for a rule number it does not know.
void RunSearch(const SearchInput& input, SearchSink& sink, const ShowMessage& message = nullptr);

// The same search with the two columns given as their boxes' texts: they
// are read line by line as BoxLines reads them, straight from the text,
// and no list of their lines is made. This is the lean way in for long
// columns: the memory it needs beyond the texts is that of the solutions.
// The letter sets are a list, each exactly as given: a set may end in a CR
// that a text would take for part of a line break.
struct SearchBoxes {
    std::vector<bool> ruleFlags;
    std::vector<std::string_view> letterSets;
    std::string_view leftText;
    std::string_view rightText;
};

void RunSearchOnBoxes(const SearchBoxes& boxes, SearchSink& sink, const ShowMessage& message = nullptr);

}  // namespace vowlix
