// Portable geometry of a declared layout: anchoring, docking and centring.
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

// Origin of a window of extent `window` centred on a screen of extent
// `screen`, in whole pixels, raised to 0 when negative.
int CentredOrigin(int screen, int window);

// Top-left corner of a window of size `window` centred on the screen
// `screen` (whose origin may be other than 0, 0), each coordinate raised to
// the screen's edge when the window is larger.
Point CentredPosition(const Rect& screen, Size window);

// The bounds of every control of `controls` (declaration order, parents
// first), relative to its parent, when the window's client area laid out at
// `designClient` is now `client`. Docked controls are placed first, in
// order (Bottom from the bottom edge up), then Client takes what is left;
// the others follow their anchors.
std::vector<Rect> LayOutControls(std::span<const ControlSpec> controls, Size designClient,
                                 Size client);

// The controls Tab visits, in order: the window's children by tab order,
// each container's children by theirs in its place, tab stops only.
std::vector<const ControlSpec*> TabChain(std::span<const ControlSpec> controls);

}  // namespace vowlix
