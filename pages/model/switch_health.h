// SPDX-License-Identifier: MIT
#pragma once
// The statistics page's verdict on each button's switch: healthy, or it
// double-clicks by itself once it has bounced often enough, both in number
// and as a share of its presses.

#include <array>
#include <cstdint>
#include <string_view>

#include "pages/model/statistics_counters.h"

namespace k47 {

// At least this many bounces...
constexpr std::uint32_t kChatterMinBounces = 10;
// ...and more than 1 in this many presses (0.5 %).
constexpr std::uint32_t kChatterPressesPerBounce = 200;

enum class SwitchVerdict { Healthy, DoubleClicks };

// presses: the presses the page counts for the button; bounces: its bounces.
SwitchVerdict SwitchVerdictOf(std::uint32_t presses, std::uint32_t bounces);

// The language key of the verdict's text.
std::string_view SwitchVerdictKey(SwitchVerdict verdict);

struct SwitchHealth {
    std::uint32_t presses = 0;
    std::uint32_t bounces = 0;
    SwitchVerdict verdict = SwitchVerdict::Healthy;
};

// The left, middle and right buttons, in this order.
std::array<SwitchHealth, 3> SwitchHealthOf(const StatisticsCounters& counters);

} // namespace k47
