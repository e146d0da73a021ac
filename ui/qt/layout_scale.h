// The scale the Qt window draws its layout at, so that it fits its screen.
#pragma once

#include <QMargins>
#include <QSize>

#include "ui/layout_types.h"

namespace vowlix {

// 1 when the window, its client area `design` and its frame `frame`, fits
// into `room` (all in device-independent pixels); else the largest scale
// below 1, a density of one dot per inch at a time, at which it does, but
// never below one screen pixel per layout pixel (1 / devicePixelRatio),
// where text would be too small to read.
double FittingLayoutScale(Size design, const QMargins& frame, const QSize& room, double devicePixelRatio);

// `length` drawn at `scale`.
int Scaled(int length, double scale);

}  // namespace vowlix
