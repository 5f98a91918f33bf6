// SPDX-License-Identifier: MIT
#include "pages/model/statistics_levels.h"

#include <gtest/gtest.h>

namespace k47 {
namespace {

TEST(StatisticsLevels, LevelOfEveryBoundary)
{
    // There are thirteen level starts. Each start must map to its own level, and the count one
    // below it to the level before.
    const std::uint32_t starts[] = {0,       100000,  500000,  1000000, 1500000, 2000000, 2500000,
                                    3000000, 4000000, 5000000, 6000000, 8000000, 10000000};
    for (std::int32_t level = 0; level < kTrophyLevels; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(LevelOf(starts[level]), level);
        if (level > 0) {
            EXPECT_EQ(LevelOf(starts[level] - 1), level - 1);
        }
    }
    EXPECT_EQ(LevelOf(99999), 0);
    EXPECT_EQ(LevelOf(100000), 1);
    EXPECT_EQ(LevelOf(10000000), 12);
    EXPECT_EQ(LevelOf(0xFFFFFFFFu), 12);
}

TEST(StatisticsLevels, TheHigherOfClicksAndScrollsAndNeverDown)
{
    // The first argument is the level already reached. The result is the highest of that level,
    // the click level and the scroll level: 100000 clicks give 1, and 3000000 scrolls give 7.
    EXPECT_EQ(ReachedLevel(0, 100000, 99999), 1);
    EXPECT_EQ(ReachedLevel(0, 99999, 3000000), 7);
    EXPECT_EQ(ReachedLevel(0, 10000000, 0), 12);
    // Counts that fall (a sum that wrapped) leave the level reached.
    EXPECT_EQ(ReachedLevel(7, 5, 5), 7);
    EXPECT_EQ(ReachedLevel(7, 8000000, 0), 11);
}

TEST(StatisticsLevels, SmallTrophiesLitUpToTheLevel)
{
    int lit = 0;
    for (std::int32_t k = 0; k < kTrophyLevels; ++k)
        lit += SmallTrophyLit(k, 1);
    // At level 1 exactly two small trophies are lit, those of levels 0 and 1.
    EXPECT_EQ(lit, 2);
    for (std::int32_t k = 0; k < kTrophyLevels; ++k)
        EXPECT_TRUE(SmallTrophyLit(k, kTopTrophyLevel));
}

TEST(StatisticsLevels, ProgressBarTwentyOnePixelsALevel)
{
    for (std::int32_t level = 0; level < kTrophyLevels; ++level)
        EXPECT_EQ(ProgressBarWidth(level), 21 * (level + 1));
    EXPECT_EQ(ProgressBarWidth(1), 42);
    EXPECT_EQ(ProgressBarWidth(12), 273);
    // The shown level before the first load never makes it wider.
    EXPECT_EQ(ProgressBarWidth(kNoShownLevel), 273);
    // The fill starts at x = 631 and is as wide as ProgressBarWidth: 631 + 21 = 652 and 631 + 273
    // = 904.
    EXPECT_EQ(ProgressBarFill(0), (Rect{631, 62, 652, 77}));
    EXPECT_EQ(ProgressBarFill(12), (Rect{631, 62, 904, 77}));
}

} // namespace
} // namespace k47
