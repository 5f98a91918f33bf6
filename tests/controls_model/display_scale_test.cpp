// SPDX-License-Identifier: MIT
#include "controls/model/display_scale.h"

#include <gtest/gtest.h>

namespace k47 {
namespace {

TEST(DisplayScale, ScalesEachEdgeRoundingHalfUpSoTouchingRectanglesStillTouch)
{
    // The cases fit value × dpi / 96 rounded half up. For example, 2 at 120 gives 2.5 → 3 and 3 at
    // 144 gives 4.5 → 5. Halves go up for negatives too: -3 at 144 gives -4.5 → -4, and -2 at 120
    // gives -2.5 → -2.
    struct Case {
        int dpi, value, scaled;
    } const cases[] = {
        {96, 37, 37},     {120, 1, 1},   {120, 2, 3},      {120, 958, 1198},
        {144, 1, 2},      {144, 3, 5},   {144, 958, 1437}, {168, 648, 1134},
        {192, 958, 1916}, {144, -3, -4}, {120, -2, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dpi << " " << c.value);
        EXPECT_EQ(DisplayScale{c.dpi}.Px(c.value), c.scaled);
    }
    // Both rectangles share x = 17, which at 120 dpi is 21.25 → 21. Because each edge is scaled on
    // its own, both rectangles get that value, and a point at 17 lands on the same pixel.
    const DisplayScale s{120};
    const Rect left = s.Of(Rect{3, 5, 17, 9});
    const Rect right = s.Of(Rect{17, 5, 31, 9});
    EXPECT_EQ(left.right, right.left);
    EXPECT_EQ(s.Of(Point{17, 5}), (Point{left.right, left.top}));
    EXPECT_EQ(s.Percent(), 125);
    EXPECT_TRUE(DisplayScale{}.IsBase());
}

TEST(DisplayScale, UnscalesAPlaceMeasuredAtTheScale)
{
    for (const int dpi : kPictureSetDpis) {
        const DisplayScale s{dpi};
        for (int v = 0; v < 1000; v += 7)
            EXPECT_EQ(s.Unscaled(s.Px(v)), v) << dpi << " " << v;
    }
}

TEST(DisplayScale, TakesTheLargestPictureSetNotAboveTheScreensScale)
{
    struct Case {
        int dpi, set;
        const wchar_t* folder;
    } const cases[] = {
        {0, 96, L""},         {72, 96, L""},        {96, 96, L""},        {110, 96, L""},
        {120, 120, L"125\\"}, {143, 120, L"125\\"}, {144, 144, L"150\\"}, {168, 168, L"175\\"},
        {192, 192, L"200\\"}, {288, 192, L"200\\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        EXPECT_EQ(PictureSetDpi(c.dpi), c.set);
        EXPECT_STREQ(PictureSetFolder(PictureSetDpi(c.dpi)), c.folder);
    }
}

} // namespace
} // namespace k47
