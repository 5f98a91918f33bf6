// SPDX-License-Identifier: MIT
#pragma once
// The trophy ladder of the statistics page: which of the 13 levels a count
// reaches, and how the level shows in the small trophies and the progress bar.

#include <cstdint>

#include "controls/model/geometry.h"

namespace k47 {

constexpr std::int32_t kTrophyLevels = 13;
constexpr std::int32_t kTopTrophyLevel = kTrophyLevels - 1;
// The shown level before anything is loaded: it matches no level.
constexpr std::int32_t kNoShownLevel = 800;

// The level a count of presses or notches reaches, 0-12.
std::int32_t LevelOf(std::uint32_t count);

// The level after a change of the totals: never below the one reached.
std::int32_t ReachedLevel(std::int32_t reached, std::uint32_t clicks, std::uint32_t scrolls);

// Small trophies 0 to the level are lit.
bool SmallTrophyLit(std::int32_t k, std::int32_t level);

// The width of the progress bar's filled part: 21 pixels a level reached,
// 273 at the top level.
std::int32_t ProgressBarWidth(std::int32_t level);
// Where the filled part is cut from the page pictures; the bar shows it from
// its left edge.
Rect ProgressBarFill(std::int32_t level);

} // namespace k47
