// SPDX-License-Identifier: MIT
#include "pages/common/main_region_button.h"

#include "controls/irr_button.h"
#include "framework/gdi.h"
#include "geometry/layout.h"
#include "resources/resource_ids.h"

#include <vector>

namespace k47 {

bool CreateMainRegionButton(CIrrButton& button, const geometry::Point* corners, int count,
                            HWND parent)
{
    if (!corners || count < 3)
        return false;
    std::vector<POINT> points;
    for (int i = 0; i < count; ++i)
        points.push_back(POINT{corners[i].x, corners[i].y});
    button.LoadBitmaps(IDB_MAIN_NORMAL, IDB_MAIN_DOWN, IDB_MAIN_OVER, IDB_MAIN_NORMAL);
    CRgn region(::CreatePolygonRgn(points.data(), count, WINDING));
    return button.CreateShaped(region, parent);
}

} // namespace k47
