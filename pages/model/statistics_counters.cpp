// SPDX-License-Identifier: MIT
#include "pages/model/statistics_counters.h"

#include <cstdio>
#include <string>

namespace k47 {
namespace {

// The counter is a pointer to member, so one loop can increment whichever counter a code names.
struct CodeRow {
    std::uint32_t code;
    std::uint32_t StatisticsCounters::*counter;
};

// The hook's button-down messages and wheel codes, and the other codes the
// system names the same presses and notches by.
constexpr CodeRow kCodes[] = {
    {1, &StatisticsCounters::leftClicks},        {0x201, &StatisticsCounters::leftClicks},
    {0xB01, &StatisticsCounters::leftClicks},    {0x8001, &StatisticsCounters::leftClicks},
    {0x8B01, &StatisticsCounters::leftClicks},   {2, &StatisticsCounters::rightClicks},
    {0x204, &StatisticsCounters::rightClicks},   {0xB02, &StatisticsCounters::rightClicks},
    {0x8002, &StatisticsCounters::rightClicks},  {0x8B02, &StatisticsCounters::rightClicks},
    {4, &StatisticsCounters::middleClicks},      {0x207, &StatisticsCounters::middleClicks},
    {0xB04, &StatisticsCounters::middleClicks},  {0x8004, &StatisticsCounters::middleClicks},
    {0x8B04, &StatisticsCounters::middleClicks}, {0x101, &StatisticsCounters::scrollUps},
    {0x101B, &StatisticsCounters::scrollUps},    {0x20A01, &StatisticsCounters::scrollUps},
    {0x1FF, &StatisticsCounters::scrollDowns},   {0x1FFB, &StatisticsCounters::scrollDowns},
    {0x20A00, &StatisticsCounters::scrollDowns},
};

// Both coordinates are widened to 64 bits before subtracting, so even from -2,147,483,648 to
// 2,147,483,647 the travel comes out exact as 4,294,967,295.
std::uint32_t Travel(std::int32_t from, std::int32_t to)
{
    const std::int64_t d = std::int64_t(to) - std::int64_t(from);
    return std::uint32_t(d < 0 ? -d : d);
}

} // namespace

bool CountStatsEvent(StatisticsCounters& counters, std::uint32_t code)
{
    // A linear scan that stops at the first match. Each code appears only once in kCodes, so the
    // order of the rows changes nothing.
    for (const CodeRow& row : kCodes) {
        if (row.code == code) {
            ++(counters.*row.counter);
            return true;
        }
    }
    return false;
}

bool CountBounce(StatisticsCounters& counters, std::uint32_t pressMessage)
{
    // Only the three press messages map to a counter; every other value leaves the pointer null.
    std::uint32_t* counter = pressMessage == 0x201   ? &counters.leftBounces
                             : pressMessage == 0x207 ? &counters.middleBounces
                             : pressMessage == 0x204 ? &counters.rightBounces
                                                     : nullptr;
    if (!counter)
        return false;
    ++*counter;
    return true;
}

void AddCursorTravel(StatisticsCounters& counters, Point& last, Point sample)
{
    // Horizontal plus vertical travel, not the straight line: from (10,20) to (13,16) adds 3 + 4 =
    // 7. The sum wraps at 2^32 like every counter.
    counters.distance += Travel(last.x, sample.x) + Travel(last.y, sample.y);
    // The sample becomes the reference for the next call, so consecutive samples never count the
    // same stretch twice.
    last = sample;
}

std::uint32_t ClickTotal(const StatisticsCounters& counters)
{
    // Unsigned addition, so a total past 2^32 wraps to a small number.
    return counters.leftClicks + counters.middleClicks + counters.rightClicks;
}

std::uint32_t ScrollTotal(const StatisticsCounters& counters)
{
    return counters.scrollUps + counters.scrollDowns;
}

Text CountText(std::uint32_t count)
{
    return FromAscii(std::to_string(std::int32_t(count)));
}

Text DistanceText(std::uint32_t distance)
{
    char text[32];
    // Pixels times 0.0001, rounded to two decimals: 123,456 pixels show as "12.35". The largest
    // counter, 4,294,967,295, gives "429496.73", well within the 32 bytes.
    std::snprintf(text, sizeof text, "%0.2f", double(distance) * 0.0001);
    return FromAscii(text);
}

Text ResetQuestion(bool chinese)
{
    // The language is chosen by the caller's flag, not by any global.
    return chinese ? Text(u"确定要重置奖杯和统计数据么？")
                   : Text(u"Do you want to reset trophy data ?");
}

} // namespace k47
