// The search procedure.
#include "puzzle/search.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "puzzle/batch_search.h"
#include "puzzle/box_lines.h"
#include "puzzle/stepwise_search.h"

namespace vowlix {
namespace {

// True when a rule beyond 1 and 2 is ticked.
bool TicksAnUnknownRule(const std::vector<bool>& flags)
{
    // Clamping the start to the list's size keeps the iterator valid for lists shorter than two:
    // one flag gives an empty range, and the answer is false.
    return std::find(flags.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(flags.size(), 2)), flags.end(),
                     true) != flags.end();
}

// Rule numbers start at 1, so rule 2 reads flags[1]. The size test comes first, and a list too
// short for the rule counts as unticked.
bool Ticked(const std::vector<bool>& flags, std::size_t rule) { return flags.size() >= rule && flags[rule - 1]; }

}  // namespace

void RunSearch(const SearchInput& input, SearchSink& sink, const ShowMessage& message)
{
    // One unknown rule sends the whole search, rules 1 and 2 included, down the stepwise path, the
    // only one that is handed `message`.
    if (TicksAnUnknownRule(input.ruleFlags)) {
        RunStepwiseSearch(input, sink, message);
        return;
    }
    const LineListColumn left(input.leftPhrases);
    const LineListColumn right(input.rightPhrases);
    BatchSearch(Ticked(input.ruleFlags, 1), Ticked(input.ruleFlags, 2), input.letterSets, left, right).Run(sink);
}

void RunSearchOnBoxes(const SearchBoxes& boxes, SearchSink& sink, const ShowMessage& message)
{
    if (TicksAnUnknownRule(boxes.ruleFlags)) {
        RunStepwiseSearch({boxes.ruleFlags, boxes.letterSets, BoxLines(boxes.leftText), BoxLines(boxes.rightText)},
                          sink, message);
        return;
    }
    // Named locals, because the search refers to its columns and they must live until Run returns.
    const BoxTextColumn left(boxes.leftText);
    const BoxTextColumn right(boxes.rightText);
    BatchSearch(Ticked(boxes.ruleFlags, 1), Ticked(boxes.ruleFlags, 2), boxes.letterSets, left, right).Run(sink);
}

}  // namespace vowlix
