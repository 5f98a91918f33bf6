// SPDX-License-Identifier: MIT
#include "pages/buttons/main_set_dlg.h"

#include "config/button_setting.h"
#include "config/chinese_ui.h"
#include "config/message_box.h"
#include "framework/msg.h"
#include "framework/wide_text.h"
#include "geometry/layout.h"
#include "pages/key_panel/setting_dlg.h"
#include "pages/model/button_assignment.h"
#include "resources/resource_ids.h"

namespace k47 {
namespace {

// The tabs' parallelograms, in button order.
const geometry::Point (*const kTabPoints[7])[4] = {
    &geometry::kButtonsTabLeft,         &geometry::kButtonsTabMiddle,
    &geometry::kButtonsTabRight,        &geometry::kButtonsTabForward,
    &geometry::kButtonsTabBack,         &geometry::kButtonsTabWheelForward,
    &geometry::kButtonsTabWheelBackward};

} // namespace

CMainSetDlg::CMainSetDlg() : CSkinPage(IDD_MAIN_SET_DLG, L"Orvek_MainSet", L"Main_Normal.bmp") {}

BOOL CMainSetDlg::OnInitDialog()
{
    CSkinPage::OnInitDialog();
    for (int i = 0; i < 7; ++i) {
        const auto points = geometry::ToPoints<POINT>(*kTabPoints[i]);
        CIrrButton& tab = Tab(i);
        tab.LoadBitmaps(IDB_MAIN_SET_PLAIN, IDB_MAIN_SET_TICKED, IDB_MAIN_SET_HOVER,
                        IDB_MAIN_SET_PLAIN);
        CRgn region(::CreatePolygonRgn(points.data(), 4, WINDING));
        tab.CreateShaped(region, m_hWnd);
        tab.SetCheckMode(true);
    }
    m_pSettingDlg = nullptr;
    return TRUE;
}

void CMainSetDlg::RefreshFromSettings()
{
    for (int i = 0; i < 7; ++i)
        ShowTabMark(i);
    Invalidate(false);
}

void CMainSetDlg::ShowTabMark(int button)
{
    CIrrButton& tab = Tab(button);
    if (!tab.GetSafeHwnd())
        return;
    tab.SetCheck(ButtonTabTicked(g_ButtonSettings, button) ? 1 : 0);
    // A tab still holding the pointer from its press lets go of it.
    if (::GetCapture() == tab.GetSafeHwnd()) {
        ::ReleaseCapture();
        tab.SetHover(false);
        ::RedrawWindow(tab, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
}

bool CMainSetDlg::OnCommand(WPARAM wp, LPARAM lp)
{
    HWND from = CommandWindow(lp);
    for (int i = 0; from && i < 7; ++i) {
        if (from == Tab(i).GetSafeHwnd()) {
            OpenKeyPanel(i);
            return CSkinPage::OnCommand(wp, lp);
        }
    }
    return CSkinPage::OnCommand(wp, lp);
}

void CMainSetDlg::OpenKeyPanel(int button)
{
    m_nEditButton = button;
    CSettingDlg panel(m_hWnd);
    panel.m_nButton = button;
    panel.m_strCurrentFunction =
        WideText(FieldText(g_ButtonSettings[button].szName, kButtonNameUnits));
    m_pSettingDlg = &panel;
    SetHookInputChild(&panel);
    const INT_PTR end = panel.Run();
    SetHookInputChild(nullptr);
    m_pSettingDlg = nullptr;
    if (end == IDOK)
        CommitPanelChoice(button, panel);
    ShowTabMark(button);
    m_nEditButton = -1;
}

void CMainSetDlg::CommitPanelChoice(int button, const CSettingDlg& panel)
{
    const bool chinese = g_ChineseUI != 0;
    switch (CheckPanelChoice(g_ButtonSettings, button, panel)) {
    case CommitVerdict::ClickRuleRefused:
        Need(GetServices().messages).ShowInfoMessage(ClickRuleMessage(chinese), 0);
        return;
    case CommitVerdict::SniperRuleRefused:
        Need(GetServices().messages).ShowInfoMessage(SniperRuleMessage(chinese), 0);
        return;
    case CommitVerdict::Apply:
        ApplyPanelChoice(g_ButtonSettings, g_ButtonMacroIds, button, panel);
        return;
    }
}

void CMainSetDlg::CloseKeyPanel()
{
    CSkinDialog* panel = HookInputChild();
    if (panel && ::IsWindow(panel->GetSafeHwnd()))
        ::SendMessageW(panel->GetSafeHwnd(), WM_CLOSE, 0, 0);
    SetHookInputChild(nullptr);
}

void CMainSetDlg::OnHookInput(WPARAM wp, LPARAM)
{
    m_nLastInput = wp;
}

} // namespace k47
