// SPDX-License-Identifier: MIT
// The macro page's window: its controls, messages and hints. The macro list,
// the recorder and the event editor sit in macro_dlg_list.cpp,
// macro_dlg_recorder.cpp and macro_dlg_editor.cpp.
#include "pages/macros/macro_dlg.h"

#include "config/game_names.h"
#include "config/hook_switches.h"
#include "config/macro_table.h"
#include "config/window_messages.h"
#include "controls/menu_ex_library.h"
#include "controls/skin_scroll_wnd.h"
#include "framework/msg.h"
#include "pages/macros/macro_colours.h"
#include "pages/macros/macro_layout.h"
#include "pages/model/game_menu_texts.h"
#include "platform/win32/wide_text.h"
#include "resources/resource_ids.h"

#include <array>
#include <iterator>
#include <utility>

namespace k47 {

namespace {

namespace ml = macro_layout;

// List text, selected fill and edit colours used only in this file; the colours shared with the
// other macro parts come from macro_colours.
constexpr COLORREF kListText = 0x676153;
constexpr COLORREF kListSelectedFill = 0x141414;
constexpr COLORREF kEditText = 0xB98C15;
constexpr COLORREF kEditBack = 0x0F0F0F;
constexpr COLORREF kRecordCaption = 0xD3BB3D;
// Item height in layout pixels, scaled with ScalePx in SetupList.
constexpr int kListItemHeight = 18;

} // namespace

// The brush in kEditBack is made once with the page and handed out on every edit colour message.
CMacroDlg::CMacroDlg()
    : CSkinPage(IDD_MACRO_DLG, L"Orvek_Macro", L"Macro_normal.bmp", L"Macro_over.bmp",
                L"Macro_down.bmp"),
      m_brEdit(::CreateSolidBrush(kEditBack))
{
    SwallowKey(VK_F1);
}

BOOL CMacroDlg::OnInitDialog()
{
    CSkinPage::OnInitDialog();
    // The first part makes the lists that the second part reads. The second part shows the events
    // of the selected macro and starts the repeat timer, which fires every 2000 ms.
    SetParts({[this] { CreateListControls(); },
              [this] {
                  CreateEventControls();
                  // GetCurSel is negative when nothing is selected, so the events of id 0 are
                  // shown then.
                  ShowMacroEvents(m_MacroList.GetCurSel() >= 0 ? MacroIdAt(m_MacroList.GetCurSel())
                                                               : 0);
                  ::SetTimer(m_hWnd, kRepeatTimer, kRepeatTimerMs, nullptr);
                  // The selection is recorded after the events are shown, and the game number is
                  // set again to 21, the value the member starts at.
                  m_nSelectedMacro = m_MacroList.GetCurSel();
                  m_nGame = 21;
              }});
    return TRUE;
}

// Each caller picks the four faces. Passing the normal picture as hover, as the game button does,
// gives no hover change.
void CMacroDlg::MakeButton(CGDIBitmapBtn& button, const RECT& rc, HBITMAP normal, HBITMAP hover,
                           HBITMAP pressed, HBITMAP disabled)
{
    button.Create(m_hWnd, rc);
    button.SetPageBitmaps(normal, hover, pressed, disabled, rc.left, rc.top, rc.right, rc.bottom);
}

void CMacroDlg::PlaceEdit(CEdit& edit, UINT id, const RECT& rc, UINT limit, const wchar_t* text)
{
    // Takes over an edit already made from the dialog template under id, then moves it to its
    // layout place without repainting.
    edit.SubclassDlgItem(id, m_hWnd);
    ::MoveWindow(edit, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, FALSE);
    // The limit caps the typed characters: 5 for repeat, 1 for key and 4 for pause, as the callers
    // below pass.
    edit.LimitText(limit);
    edit.SetWindowText(text);
}

void CMacroDlg::SetupList(CListBoxEx& list, UINT id, const RECT& rc, bool rename)
{
    list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL, rc, m_hWnd, id);
    list.SetItemHeight(ScalePx(kListItemHeight));
    list.SetColours(kListText, macro_colours::kListSelectedText, kListSelectedFill);
    list.SetBackground(RGB(0, 0, 0));
    list.SetRenameOnDoubleClick(rename);
    // The list's notifications go to this page's window, where WndProc handles the item click and
    // item edited messages.
    list.SetNotifyTarget(m_hWnd);
    // The scroll bar is skinned only when the shared bitmap loaded.
    if (m_bmpScroll)
        SkinWndScroll(list, *m_bmpScroll);
}

void CMacroDlg::CreateListControls()
{
    const HBITMAP normal = NormalPicture();
    const HBITMAP over = OverPicture();
    const HBITMAP down = DownPicture();
    // Loaded before the SetupList calls below, which skin the scroll bars from it.
    m_bmpScroll = LoadSharedBitmap(IDB_SCROLL_SKIN);

    MakeButton(m_btnRecord, ml::kRecord, normal, over, down, normal);
    // The record button starts with the caption for not recording.
    m_btnRecord.SetCaption(WideText(RecordCaption(false)).c_str());
    m_btnRecord.SetCaptionColours(kRecordCaption, macro_colours::kWhite, macro_colours::kWhite);
    MakeButton(m_btnNewMacro, ml::kNewMacro, normal, over, down, normal);
    MakeButton(m_btnDeleteMacro, ml::kDeleteMacro, normal, over, down, normal);
    MakeButton(m_btnInsertEvent, ml::kInsertEvent, normal, over, down, normal);
    MakeButton(m_btnDeleteEvent, ml::kDeleteEvent, normal, over, down, normal);
    MakeButton(m_btnModifyEvent, ml::kModifyEvent, normal, over, down, normal);
    MakeButton(m_btnGame, ml::kGame, normal, normal, down, normal);
    // The game button starts with the custom game's caption.
    m_btnGame.SetCaption(WideText(GameCaption(kGameCustom)).c_str());
    m_btnGame.SetCaptionColours(macro_colours::kGameCaption, macro_colours::kWhite,
                                macro_colours::kWhite);

    SetupList(m_MacroList, kMacroListId, ml::kMacroList, true);
    m_MacroList.SetMarkers(false);
    SetupList(m_EventList, kEventListId, ml::kEventList, false);
}

void CMacroDlg::CreateEventControls()
{
    const HBITMAP normal = NormalPicture();
    const HBITMAP over = OverPicture();
    const HBITMAP down = DownPicture();
    MakeButton(m_btnDelay, ml::kDelayBox, normal, over, down, normal);
    // Delay and repeat label are check buttons whose mark the page sets itself.
    m_btnDelay.SetCheckMode(true);
    MakeButton(m_btnRepeatLabel, ml::kRepeatLabel, normal, over, down, normal);
    m_btnRepeatLabel.SetCheckMode(true);
    PlaceEdit(m_editRepeat, IDC_MACRO_REPEAT, ml::kRepeatBox, 5, L"1");

    MakeButton(m_btnKeyOption, ml::kKeyOption, normal, over, down, normal);
    m_btnKeyOption.SetCheckMode(true);
    MakeButton(m_btnPauseOption, ml::kPauseOption, normal, over, down, normal);
    m_btnPauseOption.SetCheckMode(true);
    PlaceEdit(m_editKey, IDC_MACRO_KEY, ml::kKeyBox, 1, L"A");
    PlaceEdit(m_editPause, IDC_MACRO_PAUSE, ml::kPauseBox, 4, L"7");
    // The two OK buttons use the over picture as their normal face.
    MakeButton(m_btnKeyOk, ml::kKeyOk, over, over, down, normal);
    MakeButton(m_btnPauseOk, ml::kPauseOk, over, over, down, normal);
    // The key and pause options, their boxes and their OK buttons start hidden.
    for (CWnd* hidden : std::initializer_list<CWnd*>{&m_btnKeyOption, &m_btnPauseOption, &m_editKey,
                                                     &m_editPause, &m_btnKeyOk, &m_btnPauseOk})
        ::ShowWindow(*hidden, SW_HIDE);

    const RECT mouse[3] = {ml::kLeftButton, ml::kMiddleButton, ml::kRightButton};
    for (int i = 0; i < 3; ++i) {
        // The mouse buttons show the pressed face on hover as well. With mouse notify on, they
        // send WM_BUTTON_MOUSE with the action in wp and the button's window in lp.
        MakeButton(m_btnMouse[i], mouse[i], normal, down, down, normal);
        m_btnMouse[i].SetMouseNotify(true);
    }
}

// The timer is also killed on WM_DESTROY; a second KillTimer only returns failure.
void CMacroDlg::BeforeDestroy()
{
    ::KillTimer(m_hWnd, kRepeatTimer);
}

// ---- messages ------------------------------------------------------------

LRESULT CMacroDlg::WndProc(UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORMSGBOX: {
        // Edit controls draw with the page's text and back colours, and the returned page-owned
        // brush fills the rest of their background.
        HDC dc = reinterpret_cast<HDC>(wp);
        ::SetTextColor(dc, kEditText);
        ::SetBkColor(dc, kEditBack);
        return reinterpret_cast<LRESULT>(m_brEdit.Get());
    }
    case WM_LBUTTONDOWN:
        // The extended menu's close function may be missing, so its pointer is checked before each
        // call. The click still reaches the base page.
        if (MenuExLibrary().pDestroyMenuEx)
            MenuExLibrary().pDestroyMenuEx();
        break;
    case WM_TIMER:
        // Other timers pass to the base page untouched.
        if (wp == kRepeatTimer)
            OnRepeatTimer();
        break;
    case WM_MOUSEMOVE:
        OnMouseMoveHints(PointFromLParam(lp));
        break;
    // The list notifications and mouse button reports are handled here and never reach the base
    // page.
    case WM_LIST_ITEM_CLICK:
        OnMacroClick(wp, lp);
        return 0;
    case WM_LIST_ITEM_EDITED:
        OnMacroRenamed(wp, lp);
        return 0;
    case WM_BUTTON_MOUSE:
        OnMouseButton(wp, reinterpret_cast<HWND>(lp));
        return 0;
    case WM_MENUEX_PICK:
        // The menu is closed before the pick is applied; lp names the picked item.
        if (MenuExLibrary().pDestroyMenuEx)
            MenuExLibrary().pDestroyMenuEx();
        OnGamePicked(lp);
        break;
    case WM_DESTROY:
        // Key capture is switched off and the timer stopped before the base page handles the
        // destroy.
        KeyCaptureOff();
        ::KillTimer(m_hWnd, kRepeatTimer);
        break;
    default:
        break;
    }
    return CSkinPage::WndProc(msg, wp, lp);
}

bool CMacroDlg::OnCommand(WPARAM wp, LPARAM lp)
{
    // Any command first closes an open extended menu.
    if (MenuExLibrary().pDestroyMenuEx)
        MenuExLibrary().pDestroyMenuEx();
    const HWND from = reinterpret_cast<HWND>(lp);
    // A change in the repeat box stores the macro at once and is not passed on.
    if (LOWORD(wp) == IDC_MACRO_REPEAT && CommandCode(wp) == EN_CHANGE) {
        SaveCurrentMacro();
        return true;
    }
    // Only clicks from a control are matched below; everything else goes to the base page.
    if (!from || CommandCode(wp) != BN_CLICKED)
        return CSkinPage::OnCommand(wp, lp);
    if (from == m_btnRecord.GetSafeHwnd())
        OnRecord();
    else if (from == m_btnNewMacro.GetSafeHwnd())
        OnNewMacro();
    else if (from == m_btnDeleteMacro.GetSafeHwnd())
        OnDeleteMacro();
    else if (from == m_btnInsertEvent.GetSafeHwnd())
        OnInsertEvent();
    else if (from == m_btnDeleteEvent.GetSafeHwnd())
        OnDeleteEvent();
    else if (from == m_btnModifyEvent.GetSafeHwnd())
        OnModifyEvent();
    else if (from == m_btnGame.GetSafeHwnd())
        OpenGameMenu();
    else if (from == m_btnDelay.GetSafeHwnd())
        m_btnDelay.SetCheck(!m_btnDelay.GetCheck());
    else if (from == m_btnKeyOption.GetSafeHwnd())
        OnKeyOption();
    else if (from == m_btnPauseOption.GetSafeHwnd())
        OnPauseOption();
    else if (from == m_btnKeyOk.GetSafeHwnd() || from == m_btnPauseOk.GetSafeHwnd())
        OnEditorOk();
    else
        return CSkinPage::OnCommand(wp, lp);
    // A handled click stops here; unknown buttons went to the base page in the final else.
    return true;
}

void CMacroDlg::OnMouseMoveHints(POINT pt)
{
    // The repeat box and its label share one hint, and hidden controls stay in the list. Each
    // control is converted to its window here.
    const std::pair<HWND, HintCode> controls[] = {{m_btnNewMacro, hint::kNewMacro},
                                                  {m_btnDeleteMacro, hint::kDeleteMacro},
                                                  {m_btnInsertEvent, hint::kInsertEvent},
                                                  {m_btnDeleteEvent, hint::kDeleteEvent},
                                                  {m_btnModifyEvent, hint::kModifyEvent},
                                                  {m_btnRecord, hint::kRecord},
                                                  {m_btnDelay, hint::kDelay},
                                                  {m_editRepeat, hint::kRepeat},
                                                  {m_btnRepeatLabel, hint::kRepeat},
                                                  {m_btnKeyOption, hint::kKeyOption},
                                                  {m_btnPauseOption, hint::kPauseOption},
                                                  {m_btnMouse[0], hint::kMouseLeft},
                                                  {m_btnMouse[1], hint::kMouseMiddle},
                                                  {m_btnMouse[2], hint::kMouseRight}};
    // Sized from controls at compile time (14 entries), so adding a pair needs no other change.
    std::array<HintTarget, std::size(controls)> targets;
    // Each target joins a control's window, the page window and its hint code before ShowHintsAt
    // tests pt against them.
    for (std::size_t i = 0; i < targets.size(); ++i)
        targets[i] = HintTargetOf(controls[i].first, m_hWnd, controls[i].second);
    ShowHintsAt(targets, pt);
}

} // namespace k47
