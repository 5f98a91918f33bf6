// SPDX-License-Identifier: MIT
// The macro page's event editor: inserting, changing and deleting one key or
// pause event of the macro shown.
#include "pages/macros/macro_dlg.h"

#include "config/hook_switches.h"
#include "platform/win32/wide_text.h"

namespace k47 {

// Edits one event of the shown macro through editor controls that stay hidden until needed. Insert
// shows the Key and Pause options. Choosing Key starts a key capture, so OnHookInput writes the
// next key into the key box and into m_nCapturedKey; choosing Pause shows the pause box instead.
// Modify opens the editor that matches the selected event's kind and sets m_bModify. OK turns the
// controls into an EditorInput, applies it to a copy of the list's events, redraws the list,
// closes the editor and stores the macro.
void CMacroDlg::OnInsertEvent()
{
    ::ShowWindow(m_btnKeyOption, SW_SHOW);
    ::ShowWindow(m_btnPauseOption, SW_SHOW);
}

void CMacroDlg::OnKeyOption()
{
    // The two options act as a pair, so only one is checked when InsertFromEditor reads them.
    m_btnKeyOption.SetCheck(TRUE);
    m_btnPauseOption.SetCheck(FALSE);
    m_editKey.SetWindowText(L"");
    ::ShowWindow(m_editKey, SW_SHOW);
    ::ShowWindow(m_btnKeyOk, SW_SHOW);
    ::ShowWindow(m_editPause, SW_HIDE);
    ::ShowWindow(m_btnPauseOk, SW_HIDE);
    // Resetting this means an OK pressed before any key passes 0 rather than a key left over from
    // an earlier capture.
    m_nCapturedKey = 0;
    KeyCaptureOn();
    m_bCaptureKey = TRUE;
}

void CMacroDlg::OnPauseOption()
{
    m_btnKeyOption.SetCheck(FALSE);
    m_btnPauseOption.SetCheck(TRUE);
    m_editPause.SetWindowText(L"");
    ::ShowWindow(m_editPause, SW_SHOW);
    ::SetFocus(m_editPause);
    ::ShowWindow(m_btnPauseOk, SW_SHOW);
    ::ShowWindow(m_editKey, SW_HIDE);
    ::ShowWindow(m_btnKeyOk, SW_HIDE);
    // While m_bCaptureKey is set and keys are forwarded, PreTranslateMessage swallows key
    // messages, so ending capture is what lets the pause box take typed digits.
    KeyCaptureOff();
    m_bCaptureKey = FALSE;
}

void CMacroDlg::OnModifyEvent()
{
    // Forwarding ends, and a key capture the Key option began ends with it:
    // with nothing selected no key is waited for.
    EndCapture();
    // This flag sends the next OK to ModifyFromEditor, and CloseEditor clears it.
    m_bModify = TRUE;
    const int selected = m_EventList.GetCurSel();
    if (selected < 0)
        return;
    // The entry's kind, decoded from the list item's data, decides which editor opens.
    const EventEntry entry = EntryFromData(std::uint32_t(m_EventList.GetItemData(selected)));
    if (entry.IsKey()) {
        m_btnKeyOption.SetCheck(TRUE);
        ::ShowWindow(m_btnKeyOption, SW_SHOW);
        // Only the Key option is shown in this branch, so a modified key event stays a key event.
        KeyCaptureOn();
        m_bCaptureKey = TRUE;
        m_nCapturedKey = 0;
        m_editKey.SetWindowText(L"");
        ::ShowWindow(m_editKey, SW_SHOW);
        ::ShowWindow(m_btnKeyOk, SW_SHOW);
        ::ShowWindow(m_editPause, SW_HIDE);
        ::ShowWindow(m_btnPauseOk, SW_HIDE);
        ::ShowWindow(m_btnPauseOption, SW_HIDE);
    } else {
        // The Key option is hidden in this branch, so a pause event can only be changed into
        // another pause.
        m_btnPauseOption.SetCheck(TRUE);
        ::ShowWindow(m_btnPauseOption, SW_SHOW);
        m_editPause.SetWindowText(L"");
        ::ShowWindow(m_editPause, SW_SHOW);
        ::SetFocus(m_editPause);
        ::ShowWindow(m_btnPauseOk, SW_SHOW);
        ::ShowWindow(m_btnKeyOption, SW_HIDE);
        ::ShowWindow(m_btnKeyOk, SW_HIDE);
        ::ShowWindow(m_editKey, SW_HIDE);
        m_bCaptureKey = FALSE;
    }
}

void CMacroDlg::OnEditorOk()
{
    ::SetFocus(m_EventList);
    // Both paths end capture and close the editor before the save below.
    if (m_bModify)
        ModifyFromEditor();
    else
        InsertFromEditor();
    // This stores the whole list into the macro table; SaveCurrentMacro also merges adjacent
    // pauses and reselects the merged entry.
    SaveCurrentMacro();
}

void CMacroDlg::EndCapture()
{
    KeyCaptureOff();
    m_bCaptureKey = FALSE;
}

void CMacroDlg::CloseEditor()
{
    m_btnKeyOption.SetCheck(FALSE);
    m_btnPauseOption.SetCheck(FALSE);
    for (CWnd* control :
         std::initializer_list<CWnd*>{&m_btnKeyOption, &m_btnPauseOption, &m_editKey, &m_editPause,
                                      &m_btnKeyOk, &m_btnPauseOk})
        ::ShowWindow(*control, SW_HIDE);
    m_bModify = FALSE;
}

void CMacroDlg::InsertFromEditor()
{
    // Ends capture first, so later hook keys no longer overwrite the key box and the page's own
    // keys work again.
    EndCapture();
    EditorInput input;
    // The option comes from whichever button is checked, and is None when neither is.
    input.option = m_btnKeyOption.GetCheck()     ? EditorOption::Key
                   : m_btnPauseOption.GetCheck() ? EditorOption::Pause
                                                 : EditorOption::None;
    input.capturedKey = m_nCapturedKey;
    input.pauseBox = FromWide(m_editPause.GetWindowText().c_str());
    std::vector<EventEntry> events = Events();
    // A negative result leaves the list as it was; otherwise the list is redrawn with the returned
    // index selected.
    const int select = InsertEvent(events, m_EventList.GetCurSel(), input);
    if (select >= 0)
        ShowEvents(events, select);
    CloseEditor();
}

void CMacroDlg::ModifyFromEditor()
{
    EndCapture();
    const int selected = m_EventList.GetCurSel();
    if (selected < 0) {
        ::ShowWindow(m_editKey, SW_HIDE);
        ::ShowWindow(m_editPause, SW_HIDE);
        ::ShowWindow(m_btnKeyOk, SW_HIDE);
        return;
    }
    EditorInput input;
    input.capturedKey = m_nCapturedKey;
    input.pauseBox = FromWide(m_editPause.GetWindowText().c_str());
    std::vector<EventEntry> events = Events();
    // On success the list is redrawn with the same entry still selected.
    if (ModifyEvent(events, selected, input))
        ShowEvents(events, selected);
    CloseEditor();
}

void CMacroDlg::OnDeleteEvent()
{
    const int selected = m_EventList.GetCurSel();
    if (selected < 0)
        return;
    // Only the list changes here. When the last event goes, nothing is stored, so the macro table
    // keeps its earlier events until a later save.
    m_EventList.DeleteString(selected);
    if (m_EventList.GetCount() > 0)
        SaveCurrentMacro();
}

} // namespace k47
