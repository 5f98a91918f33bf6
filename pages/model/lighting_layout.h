// SPDX-License-Identifier: MIT
#pragma once
// Where the lighting page's controls sit, in page client pixels, and the
// rectangles the sliders map clicks onto: the skin layout's, where the page
// pictures draw their faces.

#include "controls/model/geometry.h"
#include "geometry/layout.h"

namespace k47::lighting {

constexpr Rect FromLayout(const geometry::Rect& r)
{
    return geometry::ToRect<Rect>(r);
}

constexpr Rect kCustomColour = FromLayout(geometry::kLightingCustomColour);
constexpr Rect kMode4 = FromLayout(geometry::kLightingModeSpectrum);
constexpr Rect kMode3 = FromLayout(geometry::kLightingModeApmBreathing);
constexpr Rect kMode2 = FromLayout(geometry::kLightingModeBreathing);
constexpr Rect kMode1 = FromLayout(geometry::kLightingModeSteady);
constexpr Rect kMode5 = FromLayout(geometry::kLightingModeOff);
constexpr Rect kBodyOn = FromLayout(geometry::kLightingBodyOn);
constexpr Rect kBodyOff = FromLayout(geometry::kLightingBodyOff);

constexpr Rect kFrequencySlider = FromLayout(geometry::kLightingFrequencySlider);
constexpr Rect kFrequencyMap = FromLayout(geometry::kLightingFrequencyMap);
constexpr Rect kBrightnessSlider = FromLayout(geometry::kLightingBrightnessSlider);
constexpr Rect kBrightnessMap = FromLayout(geometry::kLightingBrightnessMap);
constexpr Rect kRedSlider = FromLayout(geometry::kLightingRedSlider);
constexpr Rect kRedMap = FromLayout(geometry::kLightingRedMap);
constexpr Rect kGreenSlider = FromLayout(geometry::kLightingGreenSlider);
constexpr Rect kGreenMap = FromLayout(geometry::kLightingGreenMap);
constexpr Rect kBlueSlider = FromLayout(geometry::kLightingBlueSlider);
constexpr Rect kBlueMap = FromLayout(geometry::kLightingBlueMap);

constexpr Rect kRedBox = FromLayout(geometry::kLightingRedBox);
constexpr Rect kGreenBox = FromLayout(geometry::kLightingGreenBox);
constexpr Rect kBlueBox = FromLayout(geometry::kLightingBlueBox);

} // namespace k47::lighting
