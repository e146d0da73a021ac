// Centring a window on its screen inside the work area.
#include <gtest/gtest.h>

#include "platform/screen_placement.h"

namespace vowlix {
namespace {

// One table drives the test: each row gives a screen, a work area and a window size, with the
// corner CentredInWorkArea must return. Centring is measured on the whole screen, and the work
// area moves the corner only where the window would stick out.
struct Placing {
    const char* what;
    ScreenRect screen;
    ScreenRect workArea;
    int width;
    int height;
    int x;
    int y;
};

TEST(CentredInWorkArea, CentresOnTheScreenAndKeepsInsideTheWorkArea)
{
    // With the task bar below, (1200 - 1140) / 2 gives y 30 and a bottom edge of 1170, so y
    // becomes 1160 - 1140 = 20. A window larger than the work area starts at the area's left and
    // top edges.
    const Placing cases[] = {
        {"fits, centred on the screen", {0, 0, 1600, 1200}, {0, 0, 1600, 1200}, 300, 101, 650, 549},
        {"odd spare pixel goes to the right and bottom", {0, 0, 1600, 1200}, {0, 0, 1600, 1200}, 301, 100, 649, 550},
        {"a screen right of the first", {1600, 0, 1280, 800}, {1600, 0, 1280, 760}, 200, 100, 2140, 350},
        {"a screen above and left", {-1024, -768, 1024, 768}, {-1024, -768, 1024, 768}, 24, 68, -524, -418},
        {"pushed up off a task bar below", {0, 0, 1600, 1200}, {0, 0, 1600, 1160}, 600, 1140, 500, 20},
        {"pushed right off a task bar on the left", {0, 0, 1600, 1200}, {100, 0, 1500, 1200}, 1450, 200, 100, 500},
        {"wider and taller than the work area", {0, 0, 1600, 1200}, {0, 40, 1600, 1160}, 2262, 1410, 0, 40},
        {"exactly the work area", {0, 0, 1600, 1200}, {0, 0, 1600, 1160}, 1600, 1160, 0, 0},
    };
    for (const Placing& c : cases) {
        const ScreenPoint corner = CentredInWorkArea(c.screen, c.workArea, c.width, c.height);
        EXPECT_EQ(corner.x, c.x) << c.what;
        EXPECT_EQ(corner.y, c.y) << c.what;
    }
}

}  // namespace
}  // namespace vowlix
