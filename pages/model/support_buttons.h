// SPDX-License-Identifier: MIT
#pragma once
// The support page's six buttons: where each sits on the page and which hint
// it asks for.

#include <array>
#include <cstdint>
#include <vector>

#include "geometry/layout.h"
#include "pages/model/hint_targets.h"

namespace k47 {

// In the order the page creates them.
enum class SupportButton { DriverUpdate, FirmwareUpdate, WebSite, Import, Export, RestoreDefaults };
constexpr std::size_t kSupportButtonCount = 6;

struct SupportButtonRow {
    SupportButton button;
    // Page client coordinates, right and bottom outside.
    geometry::Rect rect;
    HintCode hint;
};

// Creation order.
extern const std::array<SupportButtonRow, kSupportButtonCount> kSupportButtons;

// The order in which commands and pointer moves are matched against the buttons.
extern const std::array<SupportButton, kSupportButtonCount> kSupportMatchOrder;

const SupportButtonRow& SupportButtonOf(SupportButton button);

// The buttons with their hints, in match order.
const std::vector<HintTarget>& SupportHintTargets();

} // namespace k47
