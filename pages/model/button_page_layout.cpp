// SPDX-License-Identifier: MIT
#include "pages/model/button_page_layout.h"

#include "geometry/layout.h"

#include <algorithm>

namespace k47::buttons_page {
namespace {

constexpr Rect R(const geometry::Rect& r)
{
    return Rect{r.left, r.top, r.right, r.bottom};
}

const geometry::Point (*const kTabPoints[kButtonCount])[4] = {
    &geometry::kButtonsTabLeft,         &geometry::kButtonsTabMiddle,
    &geometry::kButtonsTabRight,        &geometry::kButtonsTabForward,
    &geometry::kButtonsTabBack,         &geometry::kButtonsTabWheelForward,
    &geometry::kButtonsTabWheelBackward};

bool Inside(const Rect& r, Point p)
{
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

} // namespace

const std::array<Rect, 7> kDpiBoxes = {R(geometry::kButtonsDpi0), R(geometry::kButtonsDpi1),
                                       R(geometry::kButtonsDpi2), R(geometry::kButtonsDpi3),
                                       R(geometry::kButtonsDpi4), R(geometry::kButtonsDpi5),
                                       R(geometry::kButtonsDpi6)};
const std::array<Rect, 3> kRateButtons = {R(geometry::kButtonsRate0), R(geometry::kButtonsRate1),
                                          R(geometry::kButtonsRate2)};
const std::array<Rect, kButtonCount> kMarkers = {
    R(geometry::kButtonsMarker0), R(geometry::kButtonsMarker1), R(geometry::kButtonsMarker2),
    R(geometry::kButtonsMarker3), R(geometry::kButtonsMarker4), R(geometry::kButtonsMarker5),
    R(geometry::kButtonsMarker6)};
const Rect kPointerSpeedSlider = R(geometry::kButtonsPointerSpeed);
const Rect kPrecisionBox = R(geometry::kButtonsPrecision);
const Rect kLiftOffSlider = R(geometry::kButtonsLiftOff);
const Rect kWheelLinesBox = R(geometry::kButtonsWheelLinesBox);
const Rect kSpinUp = R(geometry::kButtonsSpinUp);
const Rect kSpinDown = R(geometry::kButtonsSpinDown);
const Rect kLinesChoice = R(geometry::kButtonsWheelLines);
const Rect kOneScreenChoice = R(geometry::kButtonsOneScreen);

std::array<Point, 4> TabCorners(int tab)
{
    std::array<Point, 4> corners{};
    if (tab < 0 || tab >= static_cast<int>(kButtonCount))
        return corners;
    for (std::size_t k = 0; k < 4; ++k)
        corners[k] = Point{(*kTabPoints[tab])[k].x, (*kTabPoints[tab])[k].y};
    return corners;
}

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

bool InMarkerBand(const Rect& tabWindow, Point cursor)
{
    return Inside(Rect{tabWindow.left + kMarkerInset, tabWindow.top, tabWindow.right - kMarkerInset,
                       tabWindow.bottom},
                  cursor);
}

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
