// The contrast ratio of two colours, by WCAG's relative luminance.
#include <gtest/gtest.h>

#include "ui/colour_rules.h"

namespace vowlix {
namespace {

TEST(ContrastRatio, MatchesTheKnownRatios)
{
    struct Pair {
        Colour one;
        Colour other;
        double ratio;
    };
    const Pair pairs[] = {
        {Rgb(0, 0, 0), Rgb(255, 255, 255), 21.0},       {Rgb(255, 255, 255), Rgb(0, 0, 0), 21.0},
        {Rgb(192, 220, 192), Rgb(192, 220, 192), 1.0},  {Rgb(0, 0, 255), Rgb(255, 255, 255), 8.59},
        {Rgb(118, 118, 118), Rgb(255, 255, 255), 4.54},  // the grey that just passes
        {Rgb(0, 0, 255), Rgb(32, 32, 32), 1.90},         // the blue link on a dark strip
    };
    for (const Pair& pair : pairs) {
        EXPECT_NEAR(ContrastRatio(pair.one, pair.other), pair.ratio, 0.01)
            << int(pair.one.red) << "," << int(pair.one.green) << "," << int(pair.one.blue);
    }
    EXPECT_GE(ContrastRatio(DefaultSchemeColour(SystemColour::WindowText), Rgb(192, 220, 192)), kReadableContrast);
}

}  // namespace
}  // namespace vowlix
