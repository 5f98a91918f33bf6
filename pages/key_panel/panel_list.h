// SPDX-License-Identifier: MIT
#pragma once
// The key panel's lists: grey entries without pictures on a near-black
// ground, with the skinned scroll bar.

#include "controls/list_box_ex.h"

namespace k47 {

// Creates list as a child of parent at rc with the panel's look; false when
// the window cannot be made. scroll may be null (the platform's scroll bar).
bool CreatePanelList(CListBoxEx& list, HWND parent, const RECT& rc, UINT id, int itemHeight,
                     HBITMAP scroll);

} // namespace k47
