// SPDX-License-Identifier: MIT
#pragma once
// A region button of the main window (a page tab, a profile button, the apply
// button): a polygon of the layout whose faces are cut from the main window's
// backdrop pictures under it.

#include "controls/model/geometry.h"
#include "framework/win32.h"

namespace k47 {

class CIrrButton;

// The main window's backdrop pictures the faces are cut from.
struct MainFaces {
    HBITMAP normal = nullptr;
    HBITMAP pressed = nullptr;
    HBITMAP hover = nullptr;
};

bool CreateMainRegionButton(CIrrButton& button, const Point* corners, int count, HWND parent,
                            const MainFaces& faces);

} // namespace k47
