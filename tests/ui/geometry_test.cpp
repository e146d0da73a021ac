// Anchoring, docking, centring and the tab chain, on the real window table.
#include <gtest/gtest.h>

#include <ostream>
#include <string_view>
#include <vector>

#include "ui/form1_layout.h"
#include "ui/geometry.h"

namespace vowlix {
namespace {

struct AnchorCase {
    const char* what;
    Anchors anchors;
    Size parent;  // the design parent is 200 x 100
    Rect expected;
};

void PrintTo(const AnchorCase& c, std::ostream* out) { *out << c.what; }

class AnchoredBoundsTest : public testing::TestWithParam<AnchorCase> {};

TEST_P(AnchoredBoundsTest, FollowsTheAnchoredEdges)
{
    const AnchorCase& c = GetParam();
    const Rect design{20, 10, 60, 30};
    EXPECT_EQ(AnchoredBounds(design, c.anchors, {200, 100}, c.parent), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnchoredBoundsTest,
    testing::Values(
        AnchorCase{"fixed, larger", kAnchorsFixed, {300, 150}, {20, 10, 60, 30}},
        AnchorCase{"fixed, smaller", kAnchorsFixed, {50, 20}, {20, 10, 60, 30}},
        AnchorCase{"all edges, larger", kAnchorsAllEdges, {300, 150}, {20, 10, 160, 80}},
        AnchorCase{"all edges, smaller", kAnchorsAllEdges, {180, 90}, {20, 10, 40, 20}},
        AnchorCase{"all edges, never below 0", kAnchorsAllEdges, {100, 50}, {20, 10, 0, 0}},
        AnchorCase{"right and bottom move", kAnchorRight | kAnchorBottom, {300, 150}, {120, 60, 60, 30}},
        AnchorCase{"no edge keeps the centre", 0, {300, 150}, {70, 35, 60, 30}}));

struct CentreCase {
    Rect screen;
    Size window;
    Point expected;
};

void PrintTo(const CentreCase& c, std::ostream* out)
{
    *out << c.window.width << "x" << c.window.height << " on " << c.screen.width << "x" << c.screen.height
         << "+" << c.screen.left << "+" << c.screen.top;
}

class CentredPositionTest : public testing::TestWithParam<CentreCase> {};

TEST_P(CentredPositionTest, CentresAndClamps)
{
    const CentreCase& c = GetParam();
    EXPECT_EQ(CentredPosition(c.screen, c.window), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CentredPositionTest,
    testing::Values(CentreCase{{0, 0, 1280, 800}, {1131, 720}, {74, 40}},
                    CentreCase{{0, 0, 1280, 800}, {1123, 689}, {78, 55}},  // odd difference: floor
                    CentreCase{{0, 0, 800, 600}, {1131, 720}, {0, 0}},
                    CentreCase{{0, 0, 1200, 600}, {1131, 720}, {34, 0}},   // only too high
                    CentreCase{{0, 0, 1000, 900}, {1131, 720}, {0, 90}},   // only too wide
                    CentreCase{{1280, 100, 1024, 768}, {1000, 700}, {1292, 134}}));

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
    const auto bounds = LayOutControls(Form1Controls(), Form1Window().client, {100, 10});
    EXPECT_EQ(BoundsOf(bounds, "StaticText1"), (Rect{0, 0, 100, 10}));
    EXPECT_EQ(BoundsOf(bounds, "Panel1"), (Rect{0, 0, 100, 0}));
    EXPECT_EQ(BoundsOf(bounds, "Memo1"), (Rect{52, 21, 0, 0}));
}

TEST(TabChain, VisitsThePanelsBoxesInTabOrder)
{
    std::vector<std::string_view> names;
    for (const ControlSpec* c : TabChain(Form1Controls())) names.push_back(c->name);
    EXPECT_EQ(names, (std::vector<std::string_view>{"Memo1", "SearchBtn", "ResultsMemo", "Memo4",
                                                    "TestList1", "TestList2", "RulesBox",
                                                    "LettersMemo"}));
}

}  // namespace
}  // namespace vowlix
