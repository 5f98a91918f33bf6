// SPDX-License-Identifier: MIT
#include "pages/model/hint_targets.h"

namespace k47 {

std::vector<HintCode> HintCodesAt(const HintTarget* targets, std::size_t count, Point p, int grow)
{
    std::vector<HintCode> codes;
    for (std::size_t i = 0; i < count; ++i) {
        const Rect& r = targets[i].rect;
        // Right and bottom stay outside, as the platform's rectangles.
        if (p.x >= r.left - grow && p.x < r.right + grow && p.y >= r.top - grow &&
            p.y < r.bottom + grow)
            codes.push_back(targets[i].code);
    }
    return codes;
}

} // namespace k47
