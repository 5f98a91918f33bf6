// SPDX-License-Identifier: MIT
#include "pages/model/statistics_levels.h"

#include <algorithm>

namespace k47 {
namespace {

// The least count of levels 1-12.
constexpr std::uint32_t kLevelStarts[kTopTrophyLevel] = {
    100000,  500000,  1000000, 1500000, 2000000, 2500000,
    3000000, 4000000, 5000000, 6000000, 8000000, 10000000,
};

} // namespace

std::int32_t LevelOf(std::uint32_t count)
{
    std::int32_t level = 0;
    // The level climbs while the count reaches the next start. With 1,500,000 it passes the first
    // four starts and stops at 2,000,000, giving 4. Any count of 10,000,000 or more stops at 12.
    while (level < kTopTrophyLevel && count >= kLevelStarts[level])
        ++level;
    return level;
}

std::int32_t ReachedLevel(std::int32_t reached, std::uint32_t clicks, std::uint32_t scrolls)
{
    // The largest of the three, so either total alone can raise the level and nothing lowers it.
    return std::max({reached, LevelOf(clicks), LevelOf(scrolls)});
}

bool SmallTrophyLit(std::int32_t k, std::int32_t level)
{
    return k <= level;
}

std::int32_t ProgressBarWidth(std::int32_t level)
{
    // min(level + 1, 13) / 13 of 273 pixels, truncated.
    const std::int32_t steps = std::clamp(level + 1, 0, kTrophyLevels);
    // Level 4 gives 5 × 273 / 13 = 105. kNoShownLevel (800) and anything above 12 clamp to 13
    // steps, the full 273. Negative levels below -1 clamp to 0.
    return steps * 273 / kTrophyLevels;
}

Rect ProgressBarFill(std::int32_t level)
{
    // The top-left corner is fixed at (631,62) and the height is 15 pixels; only the right edge
    // moves with the width.
    return Rect{631, 62, 631 + ProgressBarWidth(level), 77};
}

} // namespace k47
