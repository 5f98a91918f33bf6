// SPDX-License-Identifier: MIT
#pragma once
// Where the lighting page's controls sit, in page client pixels, and the
// rectangles the sliders map clicks onto: the skin layout's, where the page
// pictures draw their faces.

#include "controls/model/geometry.h"
#include "geometry/layout.h"

namespace k47::lighting {

constexpr Rect kCustomColour = geometry::kLightingCustomColour;
constexpr Rect kMode4 = geometry::kLightingModeSpectrum;
constexpr Rect kMode3 = geometry::kLightingModeApmBreathing;
constexpr Rect kMode2 = geometry::kLightingModeBreathing;
constexpr Rect kMode1 = geometry::kLightingModeSteady;
constexpr Rect kMode5 = geometry::kLightingModeOff;
constexpr Rect kBodyOn = geometry::kLightingBodyOn;
constexpr Rect kBodyOff = geometry::kLightingBodyOff;

constexpr Rect kFrequencySlider = geometry::kLightingFrequencySlider;
constexpr Rect kFrequencyMap = geometry::kLightingFrequencyMap;
constexpr Rect kBrightnessSlider = geometry::kLightingBrightnessSlider;
constexpr Rect kBrightnessMap = geometry::kLightingBrightnessMap;
constexpr Rect kRedSlider = geometry::kLightingRedSlider;
constexpr Rect kRedMap = geometry::kLightingRedMap;
constexpr Rect kGreenSlider = geometry::kLightingGreenSlider;
constexpr Rect kGreenMap = geometry::kLightingGreenMap;
constexpr Rect kBlueSlider = geometry::kLightingBlueSlider;
constexpr Rect kBlueMap = geometry::kLightingBlueMap;

constexpr Rect kRedBox = geometry::kLightingRedBox;
constexpr Rect kGreenBox = geometry::kLightingGreenBox;
constexpr Rect kBlueBox = geometry::kLightingBlueBox;

} // namespace k47::lighting
