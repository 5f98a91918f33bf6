// SPDX-License-Identifier: MIT
#include "pages/model/hint_targets.h"

#include <gtest/gtest.h>

namespace k47 {
namespace {

using Codes = std::vector<HintCode>;

// Eleven targets 50 wide and 100 apart, as a row of buttons.
std::vector<HintTarget> Row()
{
    std::vector<HintTarget> targets;
    for (int i = 0; i < 11; ++i)
        targets.push_back({Rect{100 * i, 0, 100 * i + 50, 20}, HintCode(i)});
    return targets;
}

TEST(HintTargetsTest, GrownByOnePixel)
{
    struct Case {
        int x, y;
        Codes codes;
    };
    // With the default one-pixel growth, target 0 covers x from -1 to 50 and y from -1 to 20, with
    // the grown right and bottom edges exclusive. So 50 hits and 51 misses, and x 99 hits target
    // 1, whose grown left edge is 99.
    const Case cases[] = {
        {10, 10, {0}}, {-1, -1, {0}}, {50, 20, {0}},   {51, 10, {}},  {-2, 10, {}},
        {99, 10, {1}}, {510, 5, {5}}, {1010, 5, {10}}, {300, 22, {}}, {300, -2, {}},
    };
    const std::vector<HintTarget> targets = Row();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(HintCodesAt(targets, Point{c.x, c.y}), c.codes);
    }
}

TEST(HintTargetsTest, UngrownKeepsTheRectangleAsItIs)
{
    struct Case {
        int x, y;
        Codes codes;
    };
    // With growth 0 the rectangle {0, 0, 50, 20} holds x 0 to 49 and y 0 to 19; its right and
    // bottom edges miss.
    const Case cases[] = {{0, 0, {0}}, {49, 19, {0}}, {50, 10, {}}, {-1, 10, {}}, {10, 20, {}}};
    const std::vector<HintTarget> targets = Row();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(HintCodesAt(targets, Point{c.x, c.y}, 0), c.codes);
    }
}

TEST(HintTargetsTest, EveryTargetUnderThePointerInTableOrder)
{
    // Touching rectangles both count on their shared edge; a code may stand
    // for several controls and comes once per control.
    const HintTarget targets[] = {
        {Rect{10, 0, 20, 10}, 5}, {Rect{0, 0, 10, 10}, 4}, {Rect{0, 0, 30, 30}, 5}};
    // Point (10, 5) lies on the shared edge of the first two rectangles once grown, and inside the
    // third. The codes come in table order, 5, 4, 5, with the repeated 5 kept.
    EXPECT_EQ(HintCodesAt(targets, Point{10, 5}), (Codes{5, 4, 5}));
    EXPECT_EQ(HintCodesAt(targets, Point{25, 25}), (Codes{5}));
}

TEST(HintTargetsTest, EmptyRectangleStillCatchesItsGrownEdge)
{
    const HintTarget targets[] = {{Rect{5, 5, 5, 5}, 7}};
    // Grown by one, the empty {5, 5, 5, 5} becomes {4, 4, 6, 6}, which holds (5, 5). Ungrown, it
    // holds no point.
    EXPECT_EQ(HintCodesAt(targets, Point{5, 5}), (Codes{7}));
    EXPECT_EQ(HintCodesAt(targets, Point{5, 5}, 0), Codes{});
    // An empty table gives no codes.
    EXPECT_EQ(HintCodesAt(std::vector<HintTarget>{}, Point{5, 5}), Codes{});
}

} // namespace
} // namespace k47
