// SPDX-License-Identifier: MIT
#include "pages/key_panel/dlg_base.h"

#include "config/chinese_ui.h"
#include "framework/screen_scale.h"
#include "pages/key_panel/panel_list.h"
#include "pages/model/basic_functions.h"
#include "platform/win32/wide_text.h"
#include "resources/resource_ids.h"

namespace k47 {

CDlgBase::CDlgBase()
    : CSkinDialog(IDD_DLG_BASE, L"Orvek_DlgBase", L"base\\Base_Normal.bmp", L"base\\Base_Over.bmp",
                  L"base\\Base_Down.bmp")
{
}

BOOL CDlgBase::OnInitDialog()
{
    CSkinDialog::OnInitDialog();
    // The list fills a 372 by 171 area in layout pixels, scaled to the screen.
    const RECT rc = ScaleRect(Rect{0, 0, 372, 171});
    m_bmpScroll = LoadSharedBitmap(IDB_SCROLL_SKIN);
    // If the list cannot be made, the page still opens but stays empty; Result then gives 0
    // because the list has no window.
    if (!CreatePanelList(m_List, m_hWnd, rc, kListId, 18,
                         m_bmpScroll ? m_bmpScroll->Get() : nullptr))
        return TRUE;
    // Each entry added is selected, so the last one, Mute, ends selected.
    const bool chinese = g_ChineseUI != 0;
    // Each entry's item data is its index in the basic function table.
    for (std::size_t i = 0; i < kBasicFunctionCount; ++i)
        m_List.AddItem(0, WideCStr(BasicFunctionText(i, chinese)), static_cast<std::uint32_t>(i));
    return TRUE;
}

std::int32_t CDlgBase::Result() const
{
    if (!m_List.GetSafeHwnd())
        return 0;
    // GetCurSel gives -1 when nothing is selected; BasicFunctionResult maps the index to the
    // function type.
    return BasicFunctionResult(m_List.GetCurSel());
}

LRESULT CDlgBase::WndProc(UINT msg, WPARAM wp, LPARAM lp)
{
    // The F1 help request is taken here and goes no further.
    if (msg == WM_HELP)
        return TRUE;
    return CSkinDialog::WndProc(msg, wp, lp);
}

} // namespace k47
