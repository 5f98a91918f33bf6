// SPDX-License-Identifier: MIT
// The macro page's recorder: keys from the hook and the three drawn mouse
// buttons become events while a recording runs.
#include "pages/macros/macro_dlg.h"

#include "config/clock.h"
#include "config/hook_switches.h"
#include "config/seams.h"
#include "config/window_messages.h"
#include "pages/model/game_menu_texts.h"
#include "platform/win32/wide_text.h"

namespace k47 {

namespace {

// The drawn mouse buttons stand for the left, middle and right mouse keys.
constexpr WPARAM kMouseKeys[3] = {1, 4, 2};

} // namespace

bool CMacroDlg::PreTranslateMessage(MSG& msg)
{
    const bool key = msg.message == WM_KEYDOWN || msg.message == WM_KEYUP ||
                     msg.message == WM_CHAR || msg.message == WM_DEADCHAR;
    // The hook has the key already; a list would select by it, the boxes
    // would take it. A capture whose forwarding has ended (the window went
    // to the tray) catches nothing, so the keys act on the page again.
    if (key && (m_bRecording || (m_bCaptureKey && ForwardsKeys())))
        return true;
    return CSkinPage::PreTranslateMessage(msg);
}

void CMacroDlg::EnableEditing(bool enable)
{
    for (CGDIBitmapBtn* button : {&m_btnNewMacro, &m_btnDeleteMacro, &m_btnInsertEvent,
                                  &m_btnDeleteEvent, &m_btnModifyEvent})
        ::EnableWindow(*button, enable ? TRUE : FALSE);
}

void CMacroDlg::OnRecord()
{
    if (m_MacroList.GetCurSel() < 0)
        return;
    if (m_bRecording)
        StopRecording();
    else
        StartRecording();
}

void CMacroDlg::StartRecording()
{
    // A half-made edit would catch the keys meant for the recording.
    if (m_bCaptureKey || ::IsWindowVisible(m_btnKeyOption) || ::IsWindowVisible(m_btnPauseOption)) {
        EndCapture();
        CloseEditor();
    }
    m_btnRecord.SetCaption(WideText(RecordCaption(true)).c_str());
    EnableEditing(false);
    m_EventList.ResetContent();
    m_recorder.Start();
    KeyCaptureOn();
    m_bRecording = TRUE;
}

void CMacroDlg::StopRecording()
{
    m_btnRecord.SetCaption(WideText(RecordCaption(false)).c_str());
    EnableEditing(true);
    KeyCaptureOff();
    SaveCurrentMacro();
    m_bRecording = FALSE;
}

void CMacroDlg::OnHookInput(WPARAM wp, LPARAM lp)
{
    const auto key = std::uint32_t(wp);
    const auto flags = std::uint32_t(lp);
    if (IsRepeatedHookInput(key, flags))
        return;
    if (m_bCaptureKey) {
        m_editKey.SetWindowText(WideText(MacroKeyText(key)).c_str());
        m_nCapturedKey = key;
        return;
    }
    // Only a running recording adds entries; an event still queued after
    // its end is dropped.
    if (!m_bRecording)
        return;
    const std::uint32_t tick = Need(ProcessSeams().clock).TickCount();
    const std::vector<EventEntry> entries = m_recorder.Take(
        key, flags, tick, m_btnDelay.GetCheck() != FALSE, std::size_t(m_EventList.GetCount()));
    for (const EventEntry& entry : entries)
        AppendEvent(entry);
}

void CMacroDlg::OnMouseButton(WPARAM action, HWND button)
{
    if (!m_bRecording && !m_bCaptureKey)
        return;
    for (int i = 0; i < 3; ++i) {
        if (button != m_btnMouse[i].GetSafeHwnd())
            continue;
        PostMessage(WM_HOOK_INPUT, kMouseKeys[i], action == WM_LBUTTONUP ? kHookReleaseFlag : 0);
    }
}

} // namespace k47
