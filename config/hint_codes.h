// SPDX-License-Identifier: MIT
#pragma once
// The codes by which pages ask the main window for a hint (WM_SHOW_HINT,
// lParam = code) and the text each one shows. Pages name their codes here;
// no page writes a hint number of its own.

#include <array>
#include <cstdint>
#include <string_view>

#include "config/text.h"

namespace k47 {

using HintCode = std::int64_t;

namespace hint {
// Main window.
constexpr HintCode kProfileFirst = 0; // 0-4: profile buttons 1-5
constexpr HintCode kApply = 5;
constexpr HintCode kTabFirst = 6; // 6-10: the page tabs in their order
// Button assignment page.
constexpr HintCode kDpi = 11;
constexpr HintCode kPointerSpeed = 12;
constexpr HintCode kPrecision = 13;
constexpr HintCode kLiftOff = 14;
constexpr HintCode kReportRate = 15;
constexpr HintCode kWheelLines = 16;
constexpr HintCode kButtonFirst = 17; // 17-23: the name of button code - 17
constexpr HintCode kButtonLast = 23;
constexpr HintCode kOneScreen = 60;
// Lighting page.
constexpr HintCode kLightSpectrum = 24;
constexpr HintCode kLightApmBreathing = 25;
constexpr HintCode kLightBreathing = 26;
constexpr HintCode kLightSteady = 27;
constexpr HintCode kLightFrequency = 28;
constexpr HintCode kLightBrightness = 29;
constexpr HintCode kLightBodyOn = 30;
constexpr HintCode kLightBodyOff = 31;
constexpr HintCode kLightCustomColour = 32;
constexpr HintCode kLightOff = 53;
// Macro page.
constexpr HintCode kNewMacro = 33;
constexpr HintCode kDeleteMacro = 34;
constexpr HintCode kInsertEvent = 35;
constexpr HintCode kDeleteEvent = 36;
constexpr HintCode kModifyEvent = 37;
constexpr HintCode kRecord = 38;
constexpr HintCode kDelay = 39;
constexpr HintCode kRepeat = 40;
constexpr HintCode kKeyOption = 41;
constexpr HintCode kPauseOption = 42;
constexpr HintCode kMouseLeft = 43;
constexpr HintCode kMouseMiddle = 44;
constexpr HintCode kMouseRight = 45;
// Statistics page.
constexpr HintCode kResetStatistics = 46;
constexpr HintCode kTrophy = 47;
constexpr HintCode kBounces = 54;
constexpr HintCode kBounceGuard = 55;
// Support page.
constexpr HintCode kUpdate = 48;
constexpr HintCode kWebSite = 49;
constexpr HintCode kRestoreDefaults = 50;
constexpr HintCode kImport = 51;
constexpr HintCode kExport = 52;
// Any page: empties the hint.
constexpr HintCode kClear = 99;
} // namespace hint

constexpr std::size_t kHintButtonCount = 7;
static_assert(hint::kButtonLast - hint::kButtonFirst + 1 == HintCode(kHintButtonCount));

// The language key a code shows; empty for the button codes, for 99 and for
// every code the table does not hold.
std::string_view HintKey(HintCode code);

// The hint for code: the loaded text of its key, the display name of the
// button for 17-23 (buttonNames in button order), otherwise empty.
Text HintText(HintCode code, const std::array<Text, kHintButtonCount>& buttonNames);

} // namespace k47
