// SPDX-License-Identifier: MIT
#pragma once
// A region button of the main window (a page tab, a profile button, the apply
// button): its faces are the whole-window pictures 129-131, shown through a
// polygon of the layout.

#include "framework/win32.h"

namespace k47 {

class CIrrButton;
namespace geometry {
struct Point;
}

bool CreateMainRegionButton(CIrrButton& button, const geometry::Point* corners, int count,
                            HWND parent);

} // namespace k47
