// The order a Win32 window makes its children in, which is their z-order.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "ui/form1_layout.h"

namespace vowlix::win32 {

// The rows of `layout` whose parent is `parent`, in the order they are
// made: by tab order, which is also the order Tab walks them in, then those
// without one; and each caption moved to just before the control it names,
// as the accessibility layer names a control after the label just before
// it among its siblings. A caption is no tab stop, so Tab is unchanged.
std::vector<std::size_t> CreationOrder(std::span<const ControlSpec> layout, std::string_view parent);

}  // namespace vowlix::win32
