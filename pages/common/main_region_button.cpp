// SPDX-License-Identifier: MIT
#include "pages/common/main_region_button.h"

#include "controls/irr_button.h"
#include "framework/gdi.h"
#include "framework/screen_scale.h"
#include "geometry/layout.h"

#include <vector>

namespace k47 {

bool CreateMainRegionButton(CIrrButton& button, const Point* corners, int count, HWND parent,
                            const MainFaces& faces)
{
    // A polygon needs at least three corners; no array or fewer corners makes no button.
    if (!corners || count < 3)
        return false;
    std::vector<POINT> points;
    for (int i = 0; i < count; ++i)
        points.push_back(ScalePoint(corners[i]));
    // The layout corners are scaled to screen pixels before the region is built from them with
    // winding fill.
    CRgn region(::CreatePolygonRgn(points.data(), count, WINDING));
    if (!button.CreateShaped(region, parent))
        return false;
    // The normal picture is passed twice, in the first and the fourth place.
    button.SetPageBitmaps(faces.normal, faces.pressed, faces.hover, faces.normal);
    return true;
}

} // namespace k47
