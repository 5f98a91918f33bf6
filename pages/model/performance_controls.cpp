// SPDX-License-Identifier: MIT
#include "pages/model/performance_controls.h"

namespace k47 {

DpiMarks ClickDpiBox(const DpiMarks& marks, int box)
{
    DpiMarks out = marks;
    // An out-of-range box returns the marks unchanged.
    if (box < 0 || box >= static_cast<int>(kDpiLevelCount))
        return out;
    int ticked = 0;
    for (bool m : marks)
        ticked += m ? 1 : 0;
    bool& mark = out[static_cast<std::size_t>(box)];
    // At the limit a click can only untick; below it an unticked box ticks, and a ticked one
    // unticks unless it is the only one. With just box 0 ticked, clicking box 0 leaves it ticked.
    if (ticked >= kDpiChoiceLimit)
        mark = false;
    else if (!mark)
        mark = true;
    else if (ticked != 1)
        mark = false;
    return out;
}

void RebuildDpiLevels(const DpiMarks& marks, std::int32_t (&levels)[kDpiLevelCount])
{
    // Ticked boxes 1 and 4 give {1000, 1750, 0, 0, 0, 0, 0}.
    std::size_t next = 0;
    for (std::size_t b = 0; b < kDpiLevelCount; ++b) {
        if (marks[b])
            levels[next++] = kDpiLevels[b];
    }
    while (next < kDpiLevelCount)
        levels[next++] = 0;
}

DpiMarks DpiMarksOfLevels(const std::int32_t (&levels)[kDpiLevelCount])
{
    DpiMarks marks{};
    // Only the first kDpiLevelsSent entries are looked at; trailing zeros match no box since no
    // level is 0.
    for (std::size_t e = 0; e < kDpiLevelsSent; ++e) {
        for (std::size_t b = 0; b < kDpiLevelCount; ++b)
            marks[b] = marks[b] || levels[e] == kDpiLevels[b];
    }
    return marks;
}

std::int32_t ReportRateCode(int button)
{
    switch (button) {
    case 0:
        return 8;
    case 1:
        return 2;
    // Button 2 and any other value, negative ones included, give 1.
    default:
        return 1;
    }
}

RateMarks RateMarksOfCode(std::int32_t rate)
{
    // A code other than 8, 2 or 1 ticks no button.
    return RateMarks{rate == 8, rate == 2, rate == 1};
}

RateMarks RateMarksOfHertz(std::int32_t rate)
{
    RateMarks marks{};
    for (std::size_t r = 0; r < kReportRateCount; ++r)
        marks[r] = rate == kReportRates[r];
    return marks;
}

std::uint32_t SpinUp(std::uint32_t lines)
{
    return lines >= kWheelLinesMax ? kWheelLinesMax : lines + 1;
}

std::uint32_t SpinDown(std::uint32_t lines)
{
    // Anything at or below 1, 0 included, gives 1.
    return lines <= kWheelLinesMin ? kWheelLinesMin : lines - 1;
}

std::uint32_t ClampWheelLines(std::uint32_t lines)
{
    return lines < kWheelLinesMin   ? kWheelLinesMin
           : lines > kWheelLinesMax ? kWheelLinesMax
                                    : lines;
}

WheelView WheelViewOf(std::int32_t scrollLines)
{
    if (scrollLines == kOneScreen)
        return WheelView{true, 1};
    return WheelView{false, static_cast<std::uint32_t>(scrollLines)};
}

bool ApplySliderPos(SettingsImage& settings, unsigned sliderId, int pos)
{
    switch (sliderId) {
    case kPointerSpeedSliderId:
        settings.PointerSpeed = pos;
        return true;
    case kLiftOffSliderId:
        settings.LiftOffHeight = pos;
        return true;
    // Any other ID leaves the settings untouched.
    default:
        return false;
    }
}

} // namespace k47
