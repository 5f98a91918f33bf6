// SPDX-License-Identifier: MIT
// The places of geometry/layout.h, made from tools/skins/layout.json, against
// what the layout cannot say itself: where a click lands, how pictures fit.
#include "geometry/layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>

namespace k47::geometry {
namespace {

const Element* Find(const char* id)
{
    for (const Element& e : kElements)
        if (std::strcmp(e.id, id) == 0)
            return &e;
    ADD_FAILURE() << "no element " << id << " in layout.json";
    return nullptr;
}

double DistanceToSegment(Point p, Point a, Point b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Whether p lies inside the element at least margin pixels from its edges.
// Rectangles hold their pixels left..right-1 and top..bottom-1.
bool Contains(const Element& e, Point p, int margin)
{
    if (!e.corners)
        return p.x >= e.bounds.left + margin && p.x < e.bounds.right - margin &&
               p.y >= e.bounds.top + margin && p.y < e.bounds.bottom - margin;
    bool inside = false;
    for (int i = 0, j = e.cornerCount - 1; i < e.cornerCount; j = i++) {
        const Point a = e.corners[i], b = e.corners[j];
        if (DistanceToSegment(p, a, b) < margin)
            return false;
        if ((a.y > p.y) != (b.y > p.y) &&
            p.x < a.x + static_cast<double>(b.x - a.x) * (p.y - a.y) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

TEST(LayoutGeometry, EveryElementLiesInItsPictureAndIsClickedWellInside)
{
    ASSERT_GT(std::size(kElements), 0u);
    for (const Element& e : kElements) {
        SCOPED_TRACE(e.id);
        EXPECT_LE(0, e.bounds.left);
        EXPECT_LE(0, e.bounds.top);
        EXPECT_LT(e.bounds.left, e.bounds.right);
        EXPECT_LT(e.bounds.top, e.bounds.bottom);
        EXPECT_LE(e.bounds.right, e.picture.width);
        EXPECT_LE(e.bounds.bottom, e.picture.height);
        // Two pixels off every edge, so a click hits it whichever way the
        // system rounds the edge of a region.
        EXPECT_TRUE(Contains(e, e.click, 2)) << e.click.x << "," << e.click.y;
    }
}

TEST(LayoutGeometry, EachMainWindowControlIsTheOnlyOneUnderItsClickPoint)
{
    const char* controls[] = {
        "main.minimise",     "main.close",      "main.language",       "main.tab.buttons",
        "main.tab.lighting", "main.tab.macros", "main.tab.statistics", "main.tab.support",
        "main.profile.1",    "main.profile.2",  "main.profile.3",      "main.profile.4",
        "main.profile.5",    "main.apply",      "main.page_area",
    };
    for (const char* clicked : controls) {
        const Element* a = Find(clicked);
        ASSERT_NE(a, nullptr);
        for (const char* other : controls) {
            const Element* b = Find(other);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(Contains(*b, a->click, 0), a == b)
                << "click of " << clicked << " on " << other;
        }
    }
}

TEST(LayoutGeometry, PagePicturesFillThePageAreaOfTheMainWindow)
{
    // The window takes the size of its backdrop.
    EXPECT_EQ(kMainWindowSize.width, 958);
    EXPECT_EQ(kMainWindowSize.height, 648);
    const Size pages[] = {kButtonsPageSize, kLightingPageSize, kMacroPageSize, kStatisticsPageSize,
                          kSupportPageSize};
    for (const Size& page : pages) {
        EXPECT_EQ(page.width, 926);
        EXPECT_EQ(page.height, 452);
        EXPECT_EQ(kMainPageArea.right - kMainPageArea.left, page.width);
        EXPECT_EQ(kMainPageArea.bottom - kMainPageArea.top, page.height);
    }
}

TEST(LayoutGeometry, TheHintStripRepaintsTheWholeHintText)
{
    EXPECT_LE(kMainHintStrip.left, kMainHintText.left);
    EXPECT_LE(kMainHintStrip.top, kMainHintText.top);
    EXPECT_GE(kMainHintStrip.right, kMainHintText.right);
    EXPECT_GE(kMainHintStrip.bottom, kMainHintText.bottom);
}

} // namespace
} // namespace k47::geometry
