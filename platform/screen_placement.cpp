// Centring a window on its screen, kept inside the work area.
#include "platform/screen_placement.h"

#include <algorithm>

namespace vowlix {
namespace {

// One axis: centred on the screen, then into [start, start + room).
int Place(int screenStart, int screenLength, int start, int room, int length)
{
    const int centred = screenStart + (screenLength - length) / 2;
    return std::max(start, std::min(centred, start + room - length));
}

}  // namespace

ScreenPoint CentredInWorkArea(const ScreenRect& screen, const ScreenRect& workArea, int width, int height)
{
    return {Place(screen.left, screen.width, workArea.left, workArea.width, width),
            Place(screen.top, screen.height, workArea.top, workArea.height, height)};
}

}  // namespace vowlix
