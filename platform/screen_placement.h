// Where a window opens on its screen: centred, and inside the work area.
#pragma once

namespace vowlix {

// A rectangle of the desktop: left, top, width and height in pixels.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct ScreenPoint {
    int x = 0;
    int y = 0;
};

// The top-left corner of a window of `width` x `height`, frame included,
// centred on `screen` and then moved as little as it takes to lie inside
// `workArea` (the screen less its task bars). A window wider or taller than
// the work area starts at the work area's left or top edge.
ScreenPoint CentredInWorkArea(const ScreenRect& screen, const ScreenRect& workArea, int width, int height);

}  // namespace vowlix
