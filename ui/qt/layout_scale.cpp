// The scale the Qt window draws its layout at.
#include "ui/qt/layout_scale.h"

#include <cmath>

#include "ui/geometry.h"

namespace vowlix {

int Scaled(int length, double scale) { return static_cast<int>(std::lround(length * scale)); }

double FittingLayoutScale(Size design, const QMargins& frame, const QSize& room, double devicePixelRatio)
{
    // In the screen's own pixels, where the layout's 96 dpi is one pixel a
    // pixel and the screen's density is devicePixelRatio times that.
    constexpr int kDesignDpi = 96;
    const int screenDpi = static_cast<int>(std::lround(kDesignDpi * devicePixelRatio));
    if (screenDpi <= kDesignDpi) return 1.0;
    const auto pixels = [devicePixelRatio](int length) {
        return static_cast<int>(std::lround(length * devicePixelRatio));
    };
    const int dpi = FittingDpi(design, {pixels(frame.left() + frame.right()), pixels(frame.top() + frame.bottom())},
                               screenDpi, {pixels(room.width()), pixels(room.height())});
    return static_cast<double>(dpi) / screenDpi;
}

}  // namespace vowlix
