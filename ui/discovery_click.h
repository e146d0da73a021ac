// Finding the shared property, the same on every toolkit: the columns read
// as the Search click reads them, discovery run as vowlix-search --discover
// runs it, on the base word list found the same way (dict/base_list.h), and
// its report as lines for the results box.
//
// Seam to the toolkits: a window reads the columns on its own thread
// (ReadDiscoveryColumns, through its SearchWindow) and may then run
// FindSharedProperty on any thread, as the columns are copies; it writes
// the lines and says the summary itself. Nothing here sees a widget.
#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "ui/search_click.h"

namespace vowlix {

// The columns as they were when the command was given.
struct DiscoveryColumns {
    std::string left;
    std::optional<std::string> right;  // none when the right box holds no line
};

DiscoveryColumns ReadDiscoveryColumns(SearchWindow& window);

struct DiscoveryReport {
    bool cancelled = false;
    // The results box's lines: the report and the notes vowlix-search
    // writes beside it, or why there is none.
    std::vector<std::string> lines;
    // What a screen reader says once the lines are in the box.
    std::string summary;
};

// Finds the base word list, reads it and runs discovery on `columns`. Once
// `cancel` is set, returns soon with `cancelled` and no lines. Needs
// vowlix::Application; no throw escapes it.
DiscoveryReport FindSharedProperty(const DiscoveryColumns& columns, const std::atomic<bool>& cancel);

}  // namespace vowlix
