// SPDX-License-Identifier: MIT
#include "pages/model/button_page_layout.h"

#include "geometry/layout.h"

#include <algorithm>

namespace k47::buttons_page {
namespace {

// Tab k's corner array sits at index k, so this order ties each button index to its tab shape;
// TabCorners reads the corners through these pointers.
const geometry::Point (*const kTabPoints[kButtonCount])[4] = {
    &geometry::kButtonsTabLeft,         &geometry::kButtonsTabMiddle,
    &geometry::kButtonsTabRight,        &geometry::kButtonsTabForward,
    &geometry::kButtonsTabBack,         &geometry::kButtonsTabWheelForward,
    &geometry::kButtonsTabWheelBackward};

// Half-open test: a point on the right or bottom edge is outside, so Rect{0,0,10,10} holds x and y
// 0-9 only.
bool Inside(const Rect& r, Point p)
{
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

} // namespace

// Each of the seven DPI boxes becomes its own target with the same kDpi hint in HintTargets.
const std::array<Rect, 7> kDpiBoxes = {
    geometry::kButtonsDpi0, geometry::kButtonsDpi1, geometry::kButtonsDpi2, geometry::kButtonsDpi3,
    geometry::kButtonsDpi4, geometry::kButtonsDpi5, geometry::kButtonsDpi6};
const std::array<Rect, 3> kRateButtons = {geometry::kButtonsRate0, geometry::kButtonsRate1,
                                          geometry::kButtonsRate2};
const std::array<Rect, kButtonCount> kMarkers = {
    geometry::kButtonsMarker0, geometry::kButtonsMarker1, geometry::kButtonsMarker2,
    geometry::kButtonsMarker3, geometry::kButtonsMarker4, geometry::kButtonsMarker5,
    geometry::kButtonsMarker6};
const Rect kPointerSpeedSlider = geometry::kButtonsPointerSpeed;
const Rect kPrecisionBox = geometry::kButtonsPrecision;
const Rect kLiftOffSlider = geometry::kButtonsLiftOff;
const Rect kWheelLinesBox = geometry::kButtonsWheelLinesBox;
const Rect kSpinUp = geometry::kButtonsSpinUp;
const Rect kSpinDown = geometry::kButtonsSpinDown;
const Rect kLinesChoice = geometry::kButtonsWheelLines;
const Rect kOneScreenChoice = geometry::kButtonsOneScreen;

// An index outside 0 to kButtonCount-1 gives four zero points rather than reading past kTabPoints;
// otherwise the skin's corners are copied point by point into this Point type.
std::array<Point, 4> TabCorners(int tab)
{
    std::array<Point, 4> corners{};
    if (tab < 0 || tab >= static_cast<int>(kButtonCount))
        return corners;
    for (std::size_t k = 0; k < 4; ++k)
        corners[k] = Point{(*kTabPoints[tab])[k].x, (*kTabPoints[tab])[k].y};
    return corners;
}

// The box starts at corner 0 and widens with min and max over all four. For example, corners
// (10,5), (40,5), (50,20) and (20,20) give {10,5,50,20}. An unknown tab gives the empty box at
// 0,0.
Rect TabWindowRect(int tab)
{
    const std::array<Point, 4> c = TabCorners(tab);
    Rect box{c[0].x, c[0].y, c[0].x, c[0].y};
    for (const Point& p : c) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    }
    return box;
}

// Only left and right shrink by kMarkerInset, and the height stays whole. For example, a window
// {100,0,200,30} keeps x 117-182 and y 0-29 under Inside's half-open test.
bool InMarkerBand(const Rect& tabWindow, Point cursor)
{
    return Inside(Rect{tabWindow.left + kMarkerInset, tabWindow.top, tabWindow.right - kMarkerInset,
                       tabWindow.bottom},
                  cursor);
}

// Built once on the first call. The order is DPI boxes, pointer speed, precision, lift-off, rate
// buttons, one screen, the four wheel-line controls, then the tabs. HintCodesAt reports codes in
// this order. Tab i asks for hint::kButtonFirst + i and is hit over its whole bounding box,
// slanted ends included.
const std::vector<HintTarget>& HintTargets()
{
    static const std::vector<HintTarget> targets = [] {
        std::vector<HintTarget> t;
        for (const Rect& r : kDpiBoxes)
            t.push_back({r, hint::kDpi});
        t.push_back({kPointerSpeedSlider, hint::kPointerSpeed});
        t.push_back({kPrecisionBox, hint::kPrecision});
        t.push_back({kLiftOffSlider, hint::kLiftOff});
        for (const Rect& r : kRateButtons)
            t.push_back({r, hint::kReportRate});
        t.push_back({kOneScreenChoice, hint::kOneScreen});
        for (const Rect& r : {kLinesChoice, kSpinUp, kSpinDown, kWheelLinesBox})
            t.push_back({r, hint::kWheelLines});
        for (int i = 0; i < static_cast<int>(kButtonCount); ++i)
            t.push_back({TabWindowRect(i), hint::kButtonFirst + i});
        return t;
    }();
    return targets;
}

} // namespace k47::buttons_page
