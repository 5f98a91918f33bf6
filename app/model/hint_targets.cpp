// SPDX-License-Identifier: MIT
#include "app/model/hint_targets.h"

namespace k47 {

bool HintRectHolds(const HintRect& r, std::int32_t x, std::int32_t y)
{
    // A rectangle from 10 to 20 holds x from 9 up to 20.
    return x >= r.left - 1 && x < r.right + 1 && y >= r.top - 1 && y < r.bottom + 1;
}

std::vector<std::int64_t> HintsAt(const std::array<HintRect, kHintTargets>& rects, std::int32_t x,
                                  std::int32_t y)
{
    std::vector<std::int64_t> hints;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        // Overlapping rectangles give several codes, in ascending order.
        if (HintRectHolds(rects[i], x, y))
            hints.push_back(std::int64_t(i));
    }
    return hints;
}

} // namespace k47
