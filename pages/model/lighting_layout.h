// SPDX-License-Identifier: MIT
#pragma once
// Where the lighting page's controls sit, in page client pixels, and the
// rectangles the sliders map clicks onto.

#include "controls/model/geometry.h"

namespace k47::lighting {

constexpr Rect kCustomColour{171, 206, 196, 232};
constexpr Rect kMode4{197, 36, 309, 52};
constexpr Rect kMode3{368, 36, 481, 52};
constexpr Rect kMode2{197, 68, 279, 86};
constexpr Rect kMode1{197, 103, 279, 120};
constexpr Rect kMode5{557, 36, 638, 52};
constexpr Rect kBodyOn{199, 136, 248, 150};
constexpr Rect kBodyOff{325, 136, 375, 150};

constexpr Rect kFrequencySlider{459, 65, 603, 80};
constexpr Rect kFrequencyMap{459, 65, 598, 80};
constexpr Rect kBrightnessSlider{459, 99, 603, 114};
constexpr Rect kBrightnessMap{459, 99, 596, 114};
constexpr Rect kRedSlider{564, 272, 692, 287};
constexpr Rect kRedMap{564, 272, 685, 287};
constexpr Rect kGreenSlider{564, 319, 692, 334};
constexpr Rect kGreenMap{564, 319, 685, 334};
constexpr Rect kBlueSlider{564, 364, 692, 379};
constexpr Rect kBlueMap{564, 364, 685, 379};

constexpr Rect kRedBox{713, 275, 738, 290};
constexpr Rect kGreenBox{713, 323, 738, 338};
constexpr Rect kBlueBox{713, 367, 738, 383};

} // namespace k47::lighting
