// The scale the Qt window draws its layout at.
#include "ui/qt/layout_scale.h"

#include <cmath>

namespace vowlix {

int Scaled(int length, double scale) { return static_cast<int>(std::lround(length * scale)); }

double FittingLayoutScale(Size design, const QMargins& frame, const QSize& room, double devicePixelRatio)
{
    // The layout's own density is 96 dpi at scale 1.
    constexpr int kDesignDpi = 96;
    const int screenDpi = static_cast<int>(std::lround(kDesignDpi * devicePixelRatio));
    for (int dpi = screenDpi; dpi > kDesignDpi; --dpi) {
        const double scale = static_cast<double>(dpi) / screenDpi;
        const QSize outer = QSize(Scaled(design.width, scale), Scaled(design.height, scale)).grownBy(frame);
        if (outer.width() <= room.width() && outer.height() <= room.height()) return scale;
    }
    return screenDpi > kDesignDpi ? static_cast<double>(kDesignDpi) / screenDpi : 1.0;
}

}  // namespace vowlix
