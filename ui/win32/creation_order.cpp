// The order a Win32 window makes its children in.
#include "ui/win32/creation_order.h"

#include <algorithm>
#include <climits>

namespace vowlix::win32 {

std::vector<std::size_t> CreationOrder(std::span<const ControlSpec> layout, std::string_view parent)
{
    std::vector<std::size_t> rows;
    for (std::size_t row = 0; row < layout.size(); ++row) {
        if (layout[row].parent == parent) rows.push_back(row);
    }
    // Rows without a tab order sort last, and the stable sort keeps equal keys in layout order.
    const auto key = [&](std::size_t row) {
        return layout[row].tabOrder == kNoTabOrder ? INT_MAX : layout[row].tabOrder;
    };
    std::stable_sort(rows.begin(), rows.end(), [&](std::size_t a, std::size_t b) { return key(a) < key(b); });

    const auto find = [&](std::string_view name) {
        return std::find_if(rows.begin(), rows.end(), [&](std::size_t row) { return layout[row].name == name; });
    };
    for (std::size_t row = 0; row < layout.size(); ++row) {
        const std::string_view named = layout[row].labelFor;
        const auto caption = find(layout[row].name);
        // A caption whose named control has another parent stays where the sort put it.
        if (named.empty() || caption == rows.end() || find(named) == rows.end()) continue;
        rows.erase(caption);
        // Searched again because the erase shifts rows and invalidates iterators: in {4, 5, 2},
        // with 2 the caption of 5, it leaves {4, 5} and this makes {4, 2, 5}.
        rows.insert(find(named), row);
    }
    return rows;
}

}  // namespace vowlix::win32
