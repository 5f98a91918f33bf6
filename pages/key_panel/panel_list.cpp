// SPDX-License-Identifier: MIT
#include "pages/key_panel/panel_list.h"

#include "controls/skin_scroll_wnd.h"

namespace k47 {

bool CreatePanelList(CListBoxEx& list, HWND parent, const RECT& rc, UINT id, int itemHeight,
                     HBITMAP scroll)
{
    if (!list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWVARIABLE |
                         LBS_HASSTRINGS,
                     rc, parent, id))
        return false;
    list.m_nItemHeight = itemHeight;
    list.m_Background.Attach(::CreateSolidBrush(RGB(15, 15, 15)));
    list.m_crText = RGB(83, 92, 107);
    list.m_crSelectedFill = RGB(37, 37, 37);
    list.m_crSelectedText = RGB(150, 150, 150);
    list.m_bIcons = FALSE;
    if (scroll)
        SkinWndScroll(list, scroll);
    return true;
}

} // namespace k47
