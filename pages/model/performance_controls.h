// SPDX-License-Identifier: MIT
#pragma once
// The performance controls of the button page: up to three DPI levels, the
// report rate, pointer speed and precision, lift-off height and the wheel's
// scroll amount, as marks and numbers the page shows and the settings they
// write.

#include <array>
#include <cstddef>
#include <cstdint>

#include "config/settings_image.h"

namespace k47 {

constexpr std::array<std::int32_t, kDpiLevelCount> kDpiLevels = {500,  1000, 1250, 1500,
                                                                 1750, 2000, 3000};
constexpr std::array<std::int32_t, 3> kReportRates = {125, 500, 1000};
constexpr std::size_t kReportRateCount = kReportRates.size();
// The most DPI levels the page lets the user choose.
constexpr int kDpiChoiceLimit = int(kDpiLevelsSent);

constexpr unsigned kPointerSpeedSliderId = 2560;
constexpr unsigned kLiftOffSliderId = 2562;
constexpr unsigned kWheelLinesBoxId = 2563;
constexpr int kPointerSpeedMin = 1;
constexpr int kPointerSpeedMax = 20;
constexpr int kLiftOffMin = 84;
constexpr int kLiftOffMax = 111;
constexpr std::uint32_t kWheelLinesMin = 1;
constexpr std::uint32_t kWheelLinesMax = 30;
// g_WheelScrollLines for one screen per notch.
constexpr std::int32_t kOneScreen = -1;

using DpiMarks = std::array<bool, kDpiLevelCount>;
using RateMarks = std::array<bool, kReportRateCount>;

// The marks after a click on DPI box: with three ticked only unticking, and
// the last ticked box stays.
DpiMarks ClickDpiBox(const DpiMarks& marks, int box);
// The ticked boxes' values in box order, then zeros.
void RebuildDpiLevels(const DpiMarks& marks, std::int32_t (&levels)[kDpiLevelCount]);
// The boxes whose value is one of the first three levels.
DpiMarks DpiMarksOfLevels(const std::int32_t (&levels)[kDpiLevelCount]);

// g_ReportRate for report-rate button: 8 (125 Hz), 2 (500 Hz), 1 (1000 Hz).
std::int32_t ReportRateCode(int button);
// The button a rate code ticks, and the button a rate held in hertz ticks.
RateMarks RateMarksOfCode(std::int32_t rate);
RateMarks RateMarksOfHertz(std::int32_t rate);

// One more and one less wheel line, kept in 1-30.
std::uint32_t SpinUp(std::uint32_t lines);
std::uint32_t SpinDown(std::uint32_t lines);

// A line count read from the edit box, held to 1-30.
std::uint32_t ClampWheelLines(std::uint32_t lines);

// What the wheel controls show for g_WheelScrollLines: one screen with the
// lines shown as 1, or that many lines.
struct WheelView {
    bool oneScreen = false;
    std::uint32_t lines = 1;
};
WheelView WheelViewOf(std::int32_t scrollLines);

// A slider's new position into the settings: pointer speed (2560) or
// lift-off height (2562); false for any other slider.
bool ApplySliderPos(SettingsImage& settings, unsigned sliderId, int pos);

} // namespace k47
