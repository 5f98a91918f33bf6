// SPDX-License-Identifier: MIT
#pragma once
// The counters of the statistics page and what changes them: button presses
// and wheel notches by their event codes, pointer travel by cursor samples.
// Every counter wraps at 2^32.

#include <cstdint>

#include "config/text.h"
#include "controls/model/geometry.h"

namespace k47 {

struct StatisticsCounters {
    std::uint32_t leftClicks = 0;
    std::uint32_t middleClicks = 0;
    std::uint32_t rightClicks = 0;
    std::uint32_t scrollUps = 0;
    std::uint32_t scrollDowns = 0;
    // Pointer travel in screen pixels.
    std::uint32_t distance = 0;
    // Presses that came within the bounce window after the button's release.
    std::uint32_t leftBounces = 0;
    std::uint32_t middleBounces = 0;
    std::uint32_t rightBounces = 0;

    bool operator==(const StatisticsCounters& o) const
    {
        return leftClicks == o.leftClicks && middleClicks == o.middleClicks &&
               rightClicks == o.rightClicks && scrollUps == o.scrollUps &&
               scrollDowns == o.scrollDowns && distance == o.distance &&
               leftBounces == o.leftBounces && middleBounces == o.middleBounces &&
               rightBounces == o.rightBounces;
    }
    bool operator!=(const StatisticsCounters& o) const { return !(*this == o); }
};

// Adds 1 to the counter the event code names; false for a code that names
// none, which changes nothing.
bool CountStatsEvent(StatisticsCounters& counters, std::uint32_t code);

// Adds 1 to the bounce counter of the button whose press message (0x201,
// 0x204, 0x207) is given; false for any other message.
bool CountBounce(StatisticsCounters& counters, std::uint32_t pressMessage);

// Adds the horizontal and vertical travel from last to sample and makes the
// sample the last one.
void AddCursorTravel(StatisticsCounters& counters, Point& last, Point sample);

std::uint32_t ClickTotal(const StatisticsCounters& counters);
std::uint32_t ScrollTotal(const StatisticsCounters& counters);

// A counter as the page shows it: signed, so one past 2,147,483,647 is negative.
Text CountText(std::uint32_t count);
// The distance in units of 10,000 pixels with two decimals.
Text DistanceText(std::uint32_t distance);

// The question before a reset, in the language of the interface.
Text ResetQuestion(bool chinese);

} // namespace k47
