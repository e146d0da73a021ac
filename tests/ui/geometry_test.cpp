// Anchoring, docking, centring and the tab chain, on the real window table.
#include <gtest/gtest.h>

#include <ostream>
#include <string_view>
#include <vector>

#include "ui/form1_layout.h"
#include "ui/geometry.h"

namespace vowlix {
namespace {

// One resize of a single child rectangle, fixed in the test body: `expected` is where it lands
// when its parent goes from the design size to `parent`.
struct AnchorCase {
    const char* what;
    Anchors anchors;
    Size parent;  // the design parent is 200 x 100
    Rect expected;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of AnchorCase; a
// failing case then prints its name.
void PrintTo(const AnchorCase& c, std::ostream* out) { *out << c.what; }

class AnchoredBoundsTest : public testing::TestWithParam<AnchorCase> {};

TEST_P(AnchoredBoundsTest, FollowsTheAnchoredEdges)
{
    const AnchorCase& c = GetParam();
    // The margins here are 120 on the right and 60 at the bottom. In a 300 x 150 parent, all edges
    // stretch the child to 160 x 80, right and bottom alone move it to 120, 60, and no edge moves
    // it by half the growth, to 70, 35. In 100 x 50 the size would be -40 x -20 and stops at 0.
    const Rect design{20, 10, 60, 30};
    EXPECT_EQ(AnchoredBounds(design, c.anchors, {200, 100}, c.parent), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnchoredBoundsTest,
    testing::Values(AnchorCase{"fixed, larger", kAnchorsFixed, {300, 150}, {20, 10, 60, 30}},
                    AnchorCase{"fixed, smaller", kAnchorsFixed, {50, 20}, {20, 10, 60, 30}},
                    AnchorCase{"all edges, larger", kAnchorsAllEdges, {300, 150}, {20, 10, 160, 80}},
                    AnchorCase{"all edges, smaller", kAnchorsAllEdges, {180, 90}, {20, 10, 40, 20}},
                    AnchorCase{"all edges, never below 0", kAnchorsAllEdges, {100, 50}, {20, 10, 0, 0}},
                    AnchorCase{"right and bottom move", kAnchorRight | kAnchorBottom, {300, 150}, {120, 60, 60, 30}},
                    AnchorCase{"no edge keeps the centre", 0, {300, 150}, {70, 35, 60, 30}}));

// The density the layout is drawn at: as asked while the window fits,
// else the highest that fits, never below 96.
TEST(FittingDpi, KeepsTheScreensDensityWhileTheWindowFits)
{
    struct Case {
        const char* what;
        int dpi;
        Size room;
        int expected;
    };
    const Size design{1123, 689};
    // The frame counts at its own size, not scaled with the density: (1600 - 8) * 96 / 1123 gives
    // 136, and for the height of 900, (900 - 31) * 96 / 689 gives 121.
    const Size frame{8, 31};
    const Case cases[] = {
        {"96 dpi, room to spare", 96, {1280, 800}, 96},
        {"twice as dense, fits a 4K work area", 192, {3840, 2100}, 192},
        {"exactly fits", 96, {1131, 720}, 96},
        {"192 dpi on 1600x1200 less a task bar", 192, {1600, 1160}, 136},
        {"limited by the height", 144, {3000, 900}, 121},
        {"not even 96 fits", 144, {800, 600}, 96},
        {"below 96 stays as asked", 72, {800, 600}, 72},
    };
    for (const Case& c : cases) EXPECT_EQ(FittingDpi(design, frame, c.dpi, c.room), c.expected) << c.what;
}

// Works only while LayOutControls returns its rectangles in the order of Form1Controls(). An
// unknown name fails the test without ending it and yields an empty rectangle.
Rect BoundsOf(const std::vector<Rect>& bounds, std::string_view name)
{
    const auto controls = Form1Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].name == name) return bounds[i];
    }
    ADD_FAILURE() << "no control " << name;
    return {};
}

TEST(LayOutControls, AsLaidOutAtTheDesignSize)
{
    const Size client = Form1Window().client;
    const auto bounds = LayOutControls(Form1Controls(), client, client);
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        EXPECT_EQ(bounds[i], Form1Controls()[i].bounds) << Form1Controls()[i].name;
    }
}

TEST(LayOutControls, ResizingMovesOnlyMemo1AndTheDockedControls)
{
    const Size design = Form1Window().client;
    // One growth and one shrink. Even at -40 Memo1 keeps a positive size, 421 x 92, so the stop at
    // 0 plays no part here.
    for (int d : {37, -40}) {
        const auto bounds = LayOutControls(Form1Controls(), design, {design.width + d, design.height + d});
        EXPECT_EQ(BoundsOf(bounds, "StaticText1"), (Rect{0, 667 + d, 1123 + d, 22}));
        EXPECT_EQ(BoundsOf(bounds, "Panel1"), (Rect{0, 0, 1123 + d, 667 + d}));
        EXPECT_EQ(BoundsOf(bounds, "Memo1"), (Rect{52, 21, 461 + d, 132 + d}));
        for (std::size_t i = 0; i < bounds.size(); ++i) {
            const ControlSpec& c = Form1Controls()[i];
            if (c.parent == "Panel1" && c.name != "Memo1") {
                EXPECT_EQ(bounds[i], c.bounds) << c.name;
            }
        }
    }
}

TEST(LayOutControls, ATinyWindowKeepsTheLinkStripAndEmptiesThePanel)
{
    // The strip wants 22 of height but gets the 10 there are, which leaves the panel none. Memo1
    // would be 461 - 1023 wide, so it stops at 0.
    const auto bounds = LayOutControls(Form1Controls(), Form1Window().client, {100, 10});
    EXPECT_EQ(BoundsOf(bounds, "StaticText1"), (Rect{0, 0, 100, 10}));
    EXPECT_EQ(BoundsOf(bounds, "Panel1"), (Rect{0, 0, 100, 0}));
    EXPECT_EQ(BoundsOf(bounds, "Memo1"), (Rect{52, 21, 0, 0}));
}

TEST(TabChain, VisitsThePanelsBoxesInTabOrder)
{
    std::vector<std::string_view> names;
    for (const ControlSpec* c : TabChain(Form1Controls())) names.push_back(c->name);
    EXPECT_EQ(names,
              (std::vector<std::string_view>{"Memo1", "SearchBtn", "ResultsMemo", "Memo4", "TestList1", "TestList2",
                                             "RulesBox", "LettersMemo"}));
}

}  // namespace
}  // namespace vowlix
