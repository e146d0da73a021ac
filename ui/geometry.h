// Portable geometry of a declared layout: anchoring, docking and scaling.
#pragma once

#include <span>
#include <vector>

#include "ui/form1_layout.h"
#include "ui/layout_types.h"

namespace vowlix {

// New bounds of a control laid out at `design` in a parent of `designParent`
// size, now that the parent is `parent`. An edge the control is anchored to
// keeps its distance; anchored to both opposite edges it grows with the
// parent (never below 0), to neither it keeps its centre's distance to the
// parent's centre.
Rect AnchoredBounds(const Rect& design, Anchors anchors, Size designParent, Size parent);

// A length of the 96-dpi layout drawn at `dpi`, rounded to the nearest pixel.
int ScaledLength(int length, int dpi);

// The density a layout made for 96 dpi is drawn at on a screen of `dpi`:
// `dpi` itself when the window, its client area `designClient` scaled to
// it plus `frame`, fits into `room`; else the highest density below it, down
// to 96, at which it does.
int FittingDpi(Size designClient, Size frame, int dpi, Size room);

// The bounds of every control of `controls` (declaration order, parents
// first), relative to its parent, when the window's client area laid out at
// `designClient` is now `client`. Docked controls are placed first, in
// order (Bottom from the bottom edge up), then Client takes what is left;
// the others follow their anchors.
std::vector<Rect> LayOutControls(std::span<const ControlSpec> controls, Size designClient, Size client);

// The controls Tab visits, in order: the window's children by tab order,
// each container's children by theirs in its place, tab stops only.
std::vector<const ControlSpec*> TabChain(std::span<const ControlSpec> controls);

}  // namespace vowlix
