// vowlix-search --discover's outcome as one JSON object per line: each
// feature in rank order, then rule 1's and rule 2's findings for any
// letter set. The text a person reads is discovery's own
// (puzzle/features/discovery_text.h), the same as the windows show.
#pragma once

#include "app/search/output_stream.h"
#include "puzzle/features/discover.h"

namespace vowlix::search {

void WriteDiscoveryJson(const features::DiscoverOutcome& outcome, OutputStream& out);

// True when discovery found what was asked: with a right column, a feature
// with a solution; without one, a feature (or a group) that stands out.
bool DiscoveryFound(const features::DiscoverOutcome& outcome);

}  // namespace vowlix::search
