// The search procedure step by step: one ApplyRule call per run and phrase,
// with one record and one reference total for the whole search.
#pragma once

#include "puzzle/search.h"
#include "puzzle/search_sink.h"

namespace vowlix {

// Serves the searches that tick a rule beyond the two the rules list holds:
// ApplyRule then shows its message (through `message`) for every phrase, and
// the outcome rests on what the evaluation before it left in the record.
void RunStepwiseSearch(const SearchInput& input, SearchSink& sink, const ShowMessage& message);

}  // namespace vowlix
