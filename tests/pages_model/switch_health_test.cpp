// SPDX-License-Identifier: MIT
#include "pages/model/switch_health.h"

#include <gtest/gtest.h>

namespace k47 {
namespace {

TEST(SwitchHealth, DoubleClicksByItselfFromTenBouncesAndMoreThanHalfAPercent)
{
    // The verdict is DoubleClicks when there are at least ten bounces and they are more than 0.5 %
    // of the presses. For 1999 presses the share limit is 9.995 < 10, so it is DoubleClicks; for
    // 2000 presses it is exactly 10, so it is Healthy.
    struct Case {
        std::uint32_t presses, bounces;
        SwitchVerdict verdict;
    } cases[] = {
        {0, 0, SwitchVerdict::Healthy},
        {100, 9, SwitchVerdict::Healthy},        // many, but fewer than ten
        {0, 10, SwitchVerdict::DoubleClicks},    // every press a bounce
        {1999, 10, SwitchVerdict::DoubleClicks}, // just over 0.5 %
        {2000, 10, SwitchVerdict::Healthy},      // exactly 0.5 %
        {2001, 10, SwitchVerdict::Healthy},
        {1000000, 5000, SwitchVerdict::Healthy},
        {1000000, 5001, SwitchVerdict::DoubleClicks},
        // No 32-bit overflow in the share.
        {0xFFFFFFFFu, 0x7FFFFFFFu, SwitchVerdict::DoubleClicks},
        {0xFFFFFFFFu, 21474836, SwitchVerdict::Healthy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.presses << " presses, " << c.bounces << " bounces");
        EXPECT_EQ(SwitchVerdictOf(c.presses, c.bounces), c.verdict);
    }
    // Each verdict maps to a string key for its message.
    EXPECT_EQ(SwitchVerdictKey(SwitchVerdict::Healthy), "str_bounce_healthy");
    EXPECT_EQ(SwitchVerdictKey(SwitchVerdict::DoubleClicks), "str_bounce_chatter");
}

TEST(SwitchHealth, EachButtonIsJudgedOnItsOwnCounters)
{
    StatisticsCounters c;
    c.leftClicks = 1000;
    c.leftBounces = 3;
    c.middleClicks = 40;
    c.middleBounces = 12;
    c.rightClicks = 5;
    c.rightBounces = 0;
    // The entries are left, middle and right in that order. Left has only 3 bounces, fewer than
    // ten. Middle has 12 of 40 presses, which is 30 %, so it double-clicks. Right has none.
    const auto health = SwitchHealthOf(c);
    EXPECT_EQ(health[0].verdict, SwitchVerdict::Healthy);
    EXPECT_EQ(health[0].bounces, 3u);
    EXPECT_EQ(health[1].verdict, SwitchVerdict::DoubleClicks);
    EXPECT_EQ(health[1].presses, 40u);
    EXPECT_EQ(health[2].verdict, SwitchVerdict::Healthy);
}

} // namespace
} // namespace k47
