// SPDX-License-Identifier: MIT
#pragma once
// The macro page: the macros of one game on the left, the events of the
// selected one on the right; recording from the keyboard and three drawn
// mouse buttons, an event editor and the repeat count. Every change is
// stored in the macro library at once.

#include "controls/gdi_bitmap_btn.h"
#include "controls/list_box_ex.h"
#include "framework/edit.h"
#include "framework/shared_bitmap.h"
#include "pages/common/skin_page.h"
#include "pages/model/macro_editor.h"
#include "pages/model/macro_recorder.h"

#include <cstdint>
#include <vector>

namespace k47 {

class CMacroDlg : public CSkinPage {
public:
    static constexpr UINT kMacroListId = 256;
    static constexpr UINT kEventListId = 257;
    static constexpr UINT_PTR kRepeatTimer = 153;
    static constexpr UINT kRepeatTimerMs = 2000;

    CMacroDlg();
    // Lists the macros of game number game; returns the list selection.
    int FillMacroList(int game);
    // Empties the event list and shows the last slot holding id.
    void ShowMacroEvents(std::uint32_t id);
    // Builds the macro from the event list and stores it; true when stored or
    // when there is nothing to store.
    bool SaveCurrentMacro();

    bool TakesHookInput() const override { return true; }
    // The captions follow the language shown.
    void RefreshFromSettings() override { ShowCaptions(); }
    void OnShown() override { ShowCaptions(); }
    // While keys are recorded or caught they act on no control of the page.
    bool PreTranslateMessage(MSG& msg) override;
    void BeforeDestroy() override;

    // The controls, for the window tests.
    CGDIBitmapBtn& RecordButton() { return m_btnRecord; }
    CGDIBitmapBtn& NewMacroButton() { return m_btnNewMacro; }
    CGDIBitmapBtn& DeleteMacroButton() { return m_btnDeleteMacro; }
    CGDIBitmapBtn& InsertEventButton() { return m_btnInsertEvent; }
    CGDIBitmapBtn& DeleteEventButton() { return m_btnDeleteEvent; }
    CGDIBitmapBtn& ModifyEventButton() { return m_btnModifyEvent; }
    CGDIBitmapBtn& GameButton() { return m_btnGame; }
    CGDIBitmapBtn& DelayBox() { return m_btnDelay; }
    CGDIBitmapBtn& KeyOption() { return m_btnKeyOption; }
    CGDIBitmapBtn& PauseOption() { return m_btnPauseOption; }
    CGDIBitmapBtn& KeyOkButton() { return m_btnKeyOk; }
    CGDIBitmapBtn& PauseOkButton() { return m_btnPauseOk; }
    CGDIBitmapBtn& MouseButton(int i) { return m_btnMouse[i]; }
    CListBoxEx& MacroList() { return m_MacroList; }
    CListBoxEx& EventList() { return m_EventList; }
    CEdit& RepeatBox() { return m_editRepeat; }
    CEdit& KeyBox() { return m_editKey; }
    CEdit& PauseBox() { return m_editPause; }
    // The event list's entries as the page reads them.
    std::vector<EventEntry> Events() const;

    int m_nGame = 21;
    BOOL m_bRecording = FALSE;
    int m_nSelectedMacro = -1;
    BOOL m_bCaptureKey = FALSE;
    std::uint32_t m_nCapturedKey = 0;
    BOOL m_bModify = FALSE;
    int m_nListSelection = -1;

protected:
    BOOL OnInitDialog() override;
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
    bool OnCommand(WPARAM wp, LPARAM lp) override;
    void OnHookInput(WPARAM wp, LPARAM lp) override;

private:
    // The page's parts: the buttons and lists, then the event's controls.
    void CreateListControls();
    void CreateEventControls();
    void MakeButton(CGDIBitmapBtn& button, const RECT& rc, HBITMAP normal, HBITMAP hover,
                    HBITMAP pressed, HBITMAP disabled);
    void PlaceEdit(CEdit& edit, UINT id, const RECT& rc, UINT limit, const wchar_t* text);
    void SetupList(CListBoxEx& list, UINT id, const RECT& rc, bool rename);

    std::uint32_t MacroIdAt(int index) const;
    void ShowCaptions();
    void ShowEvents(const std::vector<EventEntry>& events, int select);
    void AppendEvent(const EventEntry& entry);
    std::wstring RepeatText() const;
    void SetRepeatText(const wchar_t* text);

    void OnRecord();
    void StartRecording();
    void StopRecording();
    void OnNewMacro();
    void OnDeleteMacro();
    void OnMacroClick(WPARAM id, LPARAM index);
    void OnMacroRenamed(WPARAM id, LPARAM index);
    void OpenGameMenu();
    void OnGamePicked(LPARAM item);
    void OnMouseButton(WPARAM action, HWND button);
    void OnRepeatTimer();
    void OnMouseMoveHints(POINT pt);

    void OnInsertEvent();
    void OnKeyOption();
    void OnPauseOption();
    void OnModifyEvent();
    void OnEditorOk();
    void InsertFromEditor();
    void ModifyFromEditor();
    void EndCapture();
    void CloseEditor();
    void OnDeleteEvent();
    void EnableEditing(bool enable);

    CGDIBitmapBtn m_btnRecord;
    CGDIBitmapBtn m_btnNewMacro;
    CGDIBitmapBtn m_btnDeleteMacro;
    CGDIBitmapBtn m_btnInsertEvent;
    CGDIBitmapBtn m_btnDeleteEvent;
    CGDIBitmapBtn m_btnModifyEvent;
    CGDIBitmapBtn m_btnGame;
    CListBoxEx m_MacroList;
    CListBoxEx m_EventList;
    CGDIBitmapBtn m_btnDelay;
    CGDIBitmapBtn m_btnRepeatLabel;
    CEdit m_editRepeat;
    CGDIBitmapBtn m_btnKeyOption;
    CGDIBitmapBtn m_btnPauseOption;
    CEdit m_editKey;
    CEdit m_editPause;
    CGDIBitmapBtn m_btnKeyOk;
    CGDIBitmapBtn m_btnPauseOk;
    CGDIBitmapBtn m_btnMouse[3];

    MacroRecorder m_recorder;
    CBrush m_brEdit;
    SharedBitmap m_bmpScroll;
};

} // namespace k47
