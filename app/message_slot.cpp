// SPDX-License-Identifier: MIT
#include "app/message_slot.h"

#include "config/chinese_ui.h"
#include "pages/common/info_dlg.h"

namespace k47 {

void CMessageSlot::Run(CInfoDlg& dlg, HWND owner)
{
    // The outer dialog is remembered on the call stack, so with nested messages CloseShown reaches
    // the innermost one, and the outer one again once the inner returns.
    CInfoDlg* const outer = m_pShown;
    m_pShown = &dlg;
    dlg.DoModal(owner);
    m_pShown = outer;
}

void CMessageSlot::ShowTimed(HWND window, const wchar_t* english, const wchar_t* chinese)
{
    CInfoDlg dlg;
    dlg.m_strMessage = g_ChineseUI ? chinese : english;
    dlg.m_nMode = 0;
    dlg.m_bAutoClose = 1;
    // A hidden window, such as one sent to the tray, does not own the message.
    Run(dlg, ::IsWindowVisible(window) ? window : nullptr);
}

void CMessageSlot::CloseShown()
{
    // Sent, so the message has closed before CloseShown returns.
    if (m_pShown && m_pShown->GetSafeHwnd())
        ::SendMessageW(m_pShown->GetSafeHwnd(), WM_CLOSE, 0, 0);
}

} // namespace k47
