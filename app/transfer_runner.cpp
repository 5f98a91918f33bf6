// SPDX-License-Identifier: MIT
#include "app/transfer_runner.h"

#include "app/message_slot.h"
#include "app/model/transfer_done.h"
#include "app/mouse_link_watch.h"
#include "app/transfer_thread.h"
#include "app/win_mouse_settings.h"
#include "geometry/layout.h"
#include "pages/common/info_dlg.h"
#include "pages/common/main_region_button.h"
#include "pages/model/settings_hold.h"

namespace k47 {

// The mutex is handed to every transfer's worker, which locks it around its work.
CTransferRunner::CTransferRunner(CUSBDriver& link, CMouseLinkWatch& watch, CMessageSlot& messages)
    : m_link(link), m_watch(watch), m_messages(messages), m_mutex(L"MutexForThreadSetting")
{
}

CTransferRunner::~CTransferRunner() = default;

void CTransferRunner::Create(HWND window, bool pointerSettings, const MainFaces& faces)
{
    m_hWnd = window;
    // Without pointer settings, the context's mouseSettings stays null and the worker uses
    // settings that change nothing.
    if (pointerSettings)
        m_pMouseSettings = std::make_unique<WinMouseSettings>(window);
    CreateApplyButton(faces);
}

void CTransferRunner::CreateApplyButton(const MainFaces& faces)
{
    m_btnApply.DestroyWindow();
    CreateMainRegionButton(m_btnApply, geometry::kMainApply, 4, m_hWnd, faces);
}

bool CTransferRunner::IsApplyButton(HWND from) const
{
    return from && from == m_btnApply.GetSafeHwnd();
}

void CTransferRunner::OnApply()
{
    // While the mouse settles, a click only puts the button back to its resting look.
    if (!m_watch.Settling())
        Start(true);
    else
        ResetApplyLook();
}

void CTransferRunner::Start(bool show)
{
    // RunTransfer pumps messages while it waits, so a second apply can reach Start during the
    // first; m_bRunning turns it away, like a pending reconnect, a lost mouse or the end.
    if (m_watch.ExpectReconnect().load() != 0 || m_bRunning || m_watch.Leaving() || m_bEnding) {
        ResetApplyLook();
        return;
    }
    m_watch.TransferStarting();
    TransferContext context;
    context.mainWindow = m_hWnd;
    context.link = &m_link;
    context.mutex = &m_mutex;
    // The worker stores 1 here when the mouse is to restart after the transfer.
    context.expectReconnect = &m_watch.ExpectReconnect();
    context.mouseSettings = m_pMouseSettings.get();
    m_bRunning = true;
    {
        // The pages leave the settings alone while the worker reads them.
        TransferHold hold;
        // RunTransfer returns only after the worker has ended, so the context's pointers stay
        // valid throughout.
        RunTransfer(context, show);
    }
    m_bRunning = false;
}

void CTransferRunner::OnDone()
{
    // A mouse pulled out meanwhile ends the program with nothing saved.
    if (m_watch.Leaving() || m_bEnding)
        return;
    m_watch.TransferDone();
    SaveAfterTransfer();
    ResetApplyLook();
}

bool CTransferRunner::OnFailed()
{
    if (m_watch.Leaving() || m_bEnding)
        return false;
    // A transfer that failed because the mouse left is told as the removal,
    // once, whichever of the two this thread hears first.
    if (m_watch.MouseGoneUnexpectedly())
        return true;
    CInfoDlg dlg;
    dlg.m_strMessage = L"Setting Error";
    dlg.m_nMode = 0;
    // The application can end while the dialog runs, so m_bEnding is checked again afterwards.
    m_messages.Run(dlg, ::GetActiveWindow());
    if (!m_bEnding)
        ResetApplyLook();
    return false;
}

void CTransferRunner::ResetApplyLook()
{
    m_btnApply.SetHover(false);
    m_btnApply.SetCheck(0);
    // Clears hover and check, then has the button redrawn.
    m_btnApply.Invalidate(false);
}

} // namespace k47
