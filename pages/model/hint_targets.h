// SPDX-License-Identifier: MIT
#pragma once
// Which hints a pointer asks for: every page and the main window list their
// controls with a hint code, and one hit test picks those under the pointer.
// A control counts over its rectangle grown by one pixel on every side, so a
// hint shows as the pointer reaches the control's edge.

#include "config/hint_codes.h"
#include "controls/model/geometry.h"

#include <cstddef>
#include <iterator>
#include <vector>

namespace k47 {

struct HintTarget {
    // Client coordinates of the window that is asked, right and bottom outside.
    Rect rect;
    HintCode code;
};

constexpr int kHintGrow = 1;

// The codes of every target whose rectangle, grown by grow pixels on every
// side, holds p, in target order.
std::vector<HintCode> HintCodesAt(const HintTarget* targets, std::size_t count, Point p,
                                  int grow = kHintGrow);

template <typename Targets>
std::vector<HintCode> HintCodesAt(const Targets& targets, Point p, int grow = kHintGrow)
{
    return HintCodesAt(std::data(targets), std::size(targets), p, grow);
}

} // namespace k47
