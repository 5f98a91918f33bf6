// SPDX-License-Identifier: MIT
#pragma once
// Where the button page's controls sit (page client pixels, from the skin
// layout), which hints a point of the page asks for, and where over a tab
// the pointer shows that button's marker.

#include "config/buttons.h"
#include "controls/model/geometry.h"
#include "pages/model/hint_targets.h"

#include <array>
#include <cstdint>
#include <vector>

namespace k47::buttons_page {

extern const std::array<Rect, 7> kDpiBoxes;
extern const std::array<Rect, 3> kRateButtons;
extern const std::array<Rect, kButtonCount> kMarkers;
extern const Rect kPointerSpeedSlider;
extern const Rect kPrecisionBox;
extern const Rect kLiftOffSlider;
extern const Rect kWheelLinesBox;
extern const Rect kSpinUp;
extern const Rect kSpinDown;
extern const Rect kLinesChoice;
extern const Rect kOneScreenChoice;

// The four corners of tab i's parallelogram.
std::array<Point, 4> TabCorners(int tab);
// The window a tab's region makes: the box round its corners.
Rect TabWindowRect(int tab);

// The slanted ends of a tab do not count for its marker: the tab's window
// rectangle with this much taken off left and right.
constexpr int kMarkerInset = 17;
bool InMarkerBand(const Rect& tabWindow, Point cursor);

// The controls that show hints, in the order they are asked.
const std::vector<HintTarget>& HintTargets();

} // namespace k47::buttons_page
