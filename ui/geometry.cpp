// Anchoring, docking, scaling and the tab chain of a declared layout.
#include "ui/geometry.h"

#include <algorithm>
#include <string_view>

namespace vowlix {
namespace {

// One axis of AnchoredBounds: position and extent along it.
void AnchorAxis(int& position, int& extent, bool nearEdge, bool farEdge, int growth)
{
    // Growth is what the parent gained, negative when it shrank. The remaining case, near edge
    // alone, changes nothing.
    if (nearEdge && farEdge) {
        extent = std::max(0, extent + growth);
    } else if (farEdge) {
        position += growth;
    } else if (!nearEdge) {
        // Integer division drops the half pixel toward zero: growth 5 moves by 2, growth -5 by -2.
        position += growth / 2;
    }
}

std::vector<const ControlSpec*> ChildrenOf(std::span<const ControlSpec> controls, std::string_view parent)
{
    std::vector<const ControlSpec*> children;
    for (const ControlSpec& control : controls) {
        if (control.parent == parent) children.push_back(&control);
    }
    return children;
}

void AppendTabStops(std::span<const ControlSpec> controls, std::string_view parent,
                    std::vector<const ControlSpec*>& chain)
{
    std::vector<const ControlSpec*> children = ChildrenOf(controls, parent);
    // A container without a tab order drops out here together with its children, since the
    // recursion starts from what is left.
    std::erase_if(children, [](const ControlSpec* c) { return c->tabOrder == kNoTabOrder; });
    // Stable, so siblings with equal tab order keep their declaration order.
    std::stable_sort(children.begin(), children.end(),
                     [](const ControlSpec* a, const ControlSpec* b) { return a->tabOrder < b->tabOrder; });
    for (const ControlSpec* child : children) {
        // Panel1 is no tab stop itself, yet its children still join the chain.
        if (child->tabStop) chain.push_back(child);
        AppendTabStops(controls, child->name, chain);
    }
}

}  // namespace

Rect AnchoredBounds(const Rect& design, Anchors anchors, Size designParent, Size parent)
{
    Rect bounds = design;
    AnchorAxis(bounds.left, bounds.width, (anchors & kAnchorLeft) != 0, (anchors & kAnchorRight) != 0,
               parent.width - designParent.width);
    AnchorAxis(bounds.top, bounds.height, (anchors & kAnchorTop) != 0, (anchors & kAnchorBottom) != 0,
               parent.height - designParent.height);
    return bounds;
}

int ScaledLength(int length, int dpi)
{
    const long long scaled = static_cast<long long>(length) * dpi;
    // Rounds halves away from zero: 15 at 144 dpi is 2160, plus 48 and divided by 96 gives 23, and
    // -15 gives -23. Division truncates, so negatives are mirrored first.
    return static_cast<int>(scaled >= 0 ? (scaled + 48) / 96 : -((-scaled + 48) / 96));
}

int FittingDpi(Size designClient, Size frame, int dpi, Size room)
{
    for (int tried = dpi; tried > 96; --tried) {
        if (ScaledLength(designClient.width, tried) + frame.width <= room.width &&
            ScaledLength(designClient.height, tried) + frame.height <= room.height)
            return tried;
    }
    // Also the answer when 96 itself does not fit; a dpi below 96 skips the loop and comes back
    // unchanged.
    return dpi < 96 ? dpi : 96;
}

std::vector<Rect> LayOutControls(std::span<const ControlSpec> controls, Size designClient, Size client)
{
    std::vector<Rect> bounds(controls.size());
    // Lays out the children of `parent`, whose size was `design` and is
    // `now`, then their children in turn.
    const auto layOutChildren = [&](const auto& self, std::string_view parent, Size design, Size now) -> void {
        Rect space{0, 0, now.width, now.height};
        // Bottom must come before Client, as it shrinks the space Client receives. With a client
        // area of 1223 by 789, StaticText1 gets top 767 and height 22, and Panel1 the 767 above
        // it.
        for (Align pass : {Align::Bottom, Align::Client, Align::None}) {
            for (std::size_t i = 0; i < controls.size(); ++i) {
                const ControlSpec& control = controls[i];
                if (control.parent != parent || control.align != pass) continue;
                if (pass == Align::Bottom) {
                    const int height = std::min(control.bounds.height, space.height);
                    bounds[i] = {space.left, space.Bottom() - height, space.width, height};
                    space.height -= height;
                } else if (pass == Align::Client) {
                    bounds[i] = space;
                } else {
                    bounds[i] = AnchoredBounds(control.bounds, control.anchors, design, now);
                }
            }
        }
        // Children wait until this level's bounds are set, since those are their parents' new
        // sizes: Panel1 going from 667 to 767 high makes Memo1 grow from 132 to 232. Names must be
        // unique and not empty, as the recursion finds children by name.
        for (std::size_t i = 0; i < controls.size(); ++i) {
            if (controls[i].parent != parent) continue;
            self(self, controls[i].name, Size{controls[i].bounds.width, controls[i].bounds.height},
                 Size{bounds[i].width, bounds[i].height});
        }
    };
    layOutChildren(layOutChildren, "", designClient, client);
    return bounds;
}

std::vector<const ControlSpec*> TabChain(std::span<const ControlSpec> controls)
{
    std::vector<const ControlSpec*> chain;
    AppendTabStops(controls, "", chain);
    return chain;
}

}  // namespace vowlix
