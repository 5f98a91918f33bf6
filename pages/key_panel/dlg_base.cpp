// SPDX-License-Identifier: MIT
#include "pages/key_panel/dlg_base.h"

#include "config/chinese_ui.h"
#include "controls/skin_scroll_wnd.h"
#include "framework/wide_text.h"
#include "pages/model/basic_functions.h"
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
    const RECT rc{0, 0, 372, 171};
    if (!m_List.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWVARIABLE |
                           LBS_HASSTRINGS,
                       rc, m_hWnd, kListId))
        return TRUE;
    m_List.m_nItemHeight = 18;
    m_List.m_Background.Attach(::CreateSolidBrush(RGB(15, 15, 15)));
    m_List.m_crText = RGB(83, 92, 107);
    m_List.m_crSelectedFill = RGB(37, 37, 37);
    m_List.m_crSelectedText = RGB(150, 150, 150);
    m_List.m_bIcons = FALSE;
    m_bmpScroll.Attach(static_cast<HBITMAP>(::LoadImageW(::GetModuleHandleW(nullptr),
                                                         MAKEINTRESOURCEW(IDB_SCROLL_SKIN),
                                                         IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    if (m_bmpScroll)
        SkinWndScroll(m_List, m_bmpScroll);
    // Each entry added is selected, so the last one, Mute, ends selected.
    const bool chinese = g_ChineseUI != 0;
    for (std::size_t i = 0; i < kBasicFunctionCount; ++i)
        m_List.AddItem(0, WideCStr(BasicFunctionText(i, chinese)), static_cast<std::uint32_t>(i));
    return TRUE;
}

std::int32_t CDlgBase::Result() const
{
    if (!m_List.GetSafeHwnd())
        return 0;
    return BasicFunctionResult(m_List.GetCurSel());
}

LRESULT CDlgBase::WndProc(UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_HELP)
        return TRUE;
    return CSkinDialog::WndProc(msg, wp, lp);
}

} // namespace k47
