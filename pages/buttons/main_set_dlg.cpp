// SPDX-License-Identifier: MIT
#include "pages/buttons/main_set_dlg.h"

#include "resources/resource_ids.h"

namespace k47 {

CMainSetDlg::CMainSetDlg() : CSkinPage(IDD_MAIN_SET_DLG, L"Orvek_MainSet", L"Main_Normal.bmp") {}

void CMainSetDlg::RefreshFromSettings()
{
    Invalidate(false);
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
