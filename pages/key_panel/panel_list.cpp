// SPDX-License-Identifier: MIT
#include "pages/key_panel/panel_list.h"

#include "controls/skin_scroll_wnd.h"
#include "framework/screen_scale.h"

namespace k47 {

bool CreatePanelList(CListBoxEx& list, HWND parent, const RECT& rc, UINT id, int itemHeight,
                     HBITMAP scroll)
{
    // LBS_NOTIFY makes the list report clicks to its parent. Variable owner draw with
    // LBS_HASSTRINGS lets the list draw its own items while still keeping their text.
    if (!list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWVARIABLE |
                         LBS_HASSTRINGS,
                     rc, parent, id))
        return false;
    // The item height comes in layout pixels and is scaled here.
    list.SetItemHeight(ScalePx(itemHeight));
    list.SetBackground(RGB(15, 15, 15));
    list.SetColours(RGB(83, 92, 107), RGB(150, 150, 150), RGB(37, 37, 37));
    list.SetMarkers(false);
    // Without a scroll picture, the list keeps the platform's scroll bar.
    if (scroll)
        SkinWndScroll(list, scroll);
    return true;
}

} // namespace k47
