// SPDX-License-Identifier: MIT
#include "pages/model/statistics_counters.h"

#include <gtest/gtest.h>

namespace k47 {
namespace {

TEST(StatisticsCounters, EachCodeCountsItsCounter)
{
    using Field = std::uint32_t StatisticsCounters::*;
    struct Case {
        Field counter;
        std::vector<std::uint32_t> codes;
    };
    // Each counter has several accepted codes. The buttons have small, 0x2xx, 0xBxx, 0x80xx and
    // 0x8Bxx forms; the scrolls have 0x101/0x1FF forms, their B-suffixed forms, and
    // 0x20A01/0x20A00.
    const Case cases[] = {
        {&StatisticsCounters::leftClicks, {1, 0x201, 0xB01, 0x8001, 0x8B01}},
        {&StatisticsCounters::rightClicks, {2, 0x204, 0xB02, 0x8002, 0x8B02}},
        {&StatisticsCounters::middleClicks, {4, 0x207, 0xB04, 0x8004, 0x8B04}},
        {&StatisticsCounters::scrollUps, {0x101, 0x101B, 0x20A01}},
        {&StatisticsCounters::scrollDowns, {0x1FF, 0x1FFB, 0x20A00}},
    };
    for (const Case& c : cases) {
        for (std::uint32_t code : c.codes) {
            SCOPED_TRACE(code);
            StatisticsCounters counters;
            // CountStatsEvent returns true only when it raised a counter.
            EXPECT_TRUE(CountStatsEvent(counters, code));
            StatisticsCounters expected;
            expected.*c.counter = 1;
            EXPECT_EQ(counters, expected);
        }
    }
    // Side buttons, button releases and unknown codes count nothing.
    for (std::uint32_t code : {0x1020Bu, 0x2020Bu, 0x202u, 0x20Au, 0u, 3u, 0x20A02u}) {
        SCOPED_TRACE(code);
        StatisticsCounters counters;
        // Every rejected code returns false and leaves all nine counters at zero.
        EXPECT_FALSE(CountStatsEvent(counters, code));
        EXPECT_EQ(counters, StatisticsCounters{});
    }
}

TEST(StatisticsCounters, ABounceCountsForItsButtonOnly)
{
    using Field = std::uint32_t StatisticsCounters::*;
    // Only these three press codes map to a bounce counter, one per button.
    const std::pair<std::uint32_t, Field> cases[] = {
        {0x201, &StatisticsCounters::leftBounces},
        {0x207, &StatisticsCounters::middleBounces},
        {0x204, &StatisticsCounters::rightBounces},
    };
    for (const auto& [press, counter] : cases) {
        SCOPED_TRACE(press);
        StatisticsCounters counters;
        EXPECT_TRUE(CountBounce(counters, press));
        StatisticsCounters expected;
        expected.*counter = 1;
        EXPECT_EQ(counters, expected);
        // A bounce is not a click: the click counters are the hook's business.
        EXPECT_EQ(ClickTotal(counters), 0u);
    }
    // Releases, other codes, 1 and 0 are refused and change nothing.
    for (std::uint32_t other : {0x202u, 0x20Bu, 0x1020Bu, 1u, 0u}) {
        StatisticsCounters counters;
        EXPECT_FALSE(CountBounce(counters, other));
        EXPECT_EQ(counters, StatisticsCounters{});
    }
}

TEST(StatisticsCounters, TotalsAndCountersWrapAtTwoToThe32)
{
    StatisticsCounters counters;
    counters.leftClicks = 0xFFFFFFFFu;
    // The increment wraps 0xFFFFFFFF to 0 and still reports that it counted.
    EXPECT_TRUE(CountStatsEvent(counters, 0x201));
    EXPECT_EQ(counters.leftClicks, 0u);
    counters.leftClicks = 0x80000000u;
    counters.middleClicks = 0x80000000u;
    counters.rightClicks = 5;
    // The click total is summed in 32 bits: 0x80000000 + 0x80000000 wraps to 0, and adding 5 gives
    // 5.
    EXPECT_EQ(ClickTotal(counters), 5u);
    counters.scrollUps = 300;
    counters.scrollDowns = 400;
    // The scroll total is the sum of the two scroll counters: 300 + 400 = 700.
    EXPECT_EQ(ScrollTotal(counters), 700u);
}

TEST(StatisticsCounters, TravelIsHorizontalPlusVerticalBetweenSamples)
{
    StatisticsCounters counters;
    Point last{100, 100};
    // Travel is |dx| + |dy| = 300 + 400 = 700, and last is moved to the new point for the next
    // sample.
    AddCursorTravel(counters, last, Point{400, 500});
    EXPECT_EQ(counters.distance, 700u);
    EXPECT_EQ(last, (Point{400, 500}));
    EXPECT_EQ(DistanceText(counters.distance), u"0.07");
    // Back again counts again; negative coordinates of a screen left of the
    // main one count as well.
    AddCursorTravel(counters, last, Point{100, 100});
    AddCursorTravel(counters, last, Point{-200, 100});
    // The trip back adds 700 and the move to x = −200 adds 300, so the total is 700 + 700 + 300 =
    // 1700.
    EXPECT_EQ(counters.distance, 1700u);
    // The widest jump between samples does not overflow.
    Point far{INT32_MIN, 0};
    counters.distance = 0;
    // The span from INT32_MIN to INT32_MAX is 2^32 − 1 = 0xFFFFFFFF. It only fits when the
    // difference is taken wider than a signed 32-bit value.
    AddCursorTravel(counters, far, Point{INT32_MAX, 0});
    EXPECT_EQ(counters.distance, 0xFFFFFFFFu);
}

TEST(StatisticsCounters, TextsAsThePageShowsThem)
{
    EXPECT_EQ(CountText(0), u"0");
    EXPECT_EQ(CountText(2147483647u), u"2147483647");
    // CountText prints the value as a signed 32-bit number, so 2^31 and above appear negative.
    EXPECT_EQ(CountText(2147483648u), u"-2147483648");
    EXPECT_EQ(CountText(0xFFFFFFFFu), u"-1");
    EXPECT_EQ(DistanceText(0), u"0.00");
    // 123456789 / 10000 = 12345.6789, shown rounded to two decimals as 12345.68.
    EXPECT_EQ(DistanceText(123456789), u"12345.68");
    // The distance is taken unsigned.
    EXPECT_EQ(DistanceText(0xFFFFFFFFu), u"429496.73");
    EXPECT_EQ(ResetQuestion(true), u"确定要重置奖杯和统计数据么？");
    EXPECT_EQ(ResetQuestion(false), u"Do you want to reset trophy data ?");
}

} // namespace
} // namespace k47
