// SPDX-License-Identifier: MIT
#include "pages/macros/macro_dlg.h"

#include "app/model/input_hooks.h"
#include "config/clock.h"
#include "config/game_names.h"
#include "config/macro_library.h"
#include "config/macro_table.h"
#include "config/message_box.h"
#include "config/seams.h"
#include "config/window_messages.h"
#include "controls/menu_ex_library.h"
#include "controls/model/menu_ex_item.h"
#include "controls/skin_scroll_wnd.h"
#include "framework/app_folder.h"
#include "framework/msg.h"
#include "framework/wide_text.h"
#include "pages/macros/macro_layout.h"
#include "pages/model/game_menu_texts.h"
#include "pages/model/macro_builder.h"
#include "pages/model/settings_hold.h"
#include "resources/resource_ids.h"

#include <array>
#include <cstring>

namespace k47 {

namespace {

namespace ml = macro_layout;

constexpr COLORREF kListText = 0x676153;
constexpr COLORREF kListSelectedText = 0xB98C15;
constexpr COLORREF kListSelectedFill = 0x141414;
constexpr COLORREF kEditText = 0xB98C15;
constexpr COLORREF kEditBack = 0x0F0F0F;
constexpr COLORREF kRecordCaption = 0xD3BB3D;
constexpr COLORREF kGameCaption = 0x676153;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr int kListItemHeight = 18;
constexpr int kMenuRowHeight = 24;
constexpr std::size_t kMenuItemRoom = 200;
constexpr int kRepeatReadMax = 100;
// The drawn mouse buttons stand for the left, middle and right mouse keys.
constexpr WPARAM kMouseKeys[3] = {1, 4, 2};

bool Inside(const RECT& rc, POINT pt)
{
    return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}

} // namespace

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
    CreateControls();
    ShowMacroEvents(m_MacroList.GetCurSel() >= 0 ? MacroIdAt(m_MacroList.GetCurSel()) : 0);
    ::SetTimer(m_hWnd, kRepeatTimer, kRepeatTimerMs, nullptr);
    m_nSelectedMacro = m_MacroList.GetCurSel();
    m_hHintTarget = GetParent();
    m_nGame = 21;
    return TRUE;
}

void CMacroDlg::MakeButton(CGDIBitmapBtn& button, const RECT& rc, HBITMAP normal, HBITMAP hover,
                           HBITMAP pressed, HBITMAP disabled)
{
    button.Create(m_hWnd, rc);
    button.SetPageBitmaps(normal, hover, pressed, disabled, rc.left, rc.top, rc.right, rc.bottom);
}

void CMacroDlg::PlaceEdit(CEdit& edit, UINT id, const RECT& rc, UINT limit, const wchar_t* text)
{
    edit.SubclassDlgItem(id, m_hWnd);
    ::MoveWindow(edit, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, FALSE);
    edit.LimitText(limit);
    edit.SetWindowText(text);
}

void CMacroDlg::SetupList(CListBoxEx& list, UINT id, const RECT& rc, bool rename)
{
    list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL, rc, m_hWnd, id);
    list.m_nItemHeight = kListItemHeight;
    list.m_crText = kListText;
    list.m_crSelectedText = kListSelectedText;
    list.m_crSelectedFill = kListSelectedFill;
    list.m_Background.Attach(::CreateSolidBrush(RGB(0, 0, 0)));
    list.m_bRename = rename ? TRUE : FALSE;
    list.m_hNotifyTarget = m_hWnd;
    list.m_bNotifyTarget = TRUE;
    if (m_bmpScroll)
        SkinWndScroll(list, *m_bmpScroll);
}

void CMacroDlg::CreateControls()
{
    const HBITMAP normal = NormalPicture();
    const HBITMAP over = OverPicture();
    const HBITMAP down = DownPicture();
    m_bmpScroll = LoadSharedBitmap(IDB_SCROLL_SKIN);

    MakeButton(m_btnRecord, ml::kRecord, normal, over, down, normal);
    m_btnRecord.SetCaption(WideText(RecordCaption(false)).c_str());
    m_btnRecord.m_crNormalCaption = kRecordCaption;
    m_btnRecord.m_crHoverCaption = kWhite;
    m_btnRecord.m_crPressedCaption = kWhite;
    MakeButton(m_btnNewMacro, ml::kNewMacro, normal, over, down, normal);
    MakeButton(m_btnDeleteMacro, ml::kDeleteMacro, normal, over, down, normal);
    MakeButton(m_btnInsertEvent, ml::kInsertEvent, normal, over, down, normal);
    MakeButton(m_btnDeleteEvent, ml::kDeleteEvent, normal, over, down, normal);
    MakeButton(m_btnModifyEvent, ml::kModifyEvent, normal, over, down, normal);
    MakeButton(m_btnGame, ml::kGame, normal, normal, down, normal);
    m_btnGame.SetCaption(WideText(GameCaption(kGameCustom)).c_str());
    m_btnGame.m_crNormalCaption = kGameCaption;
    m_btnGame.m_crHoverCaption = kWhite;
    m_btnGame.m_crPressedCaption = kWhite;

    SetupList(m_MacroList, kMacroListId, ml::kMacroList, true);
    m_MacroList.m_bIcons = FALSE;
    SetupList(m_EventList, kEventListId, ml::kEventList, false);

    MakeButton(m_btnDelay, ml::kDelayBox, normal, over, down, normal);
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
    MakeButton(m_btnKeyOk, ml::kKeyOk, over, over, down, normal);
    MakeButton(m_btnPauseOk, ml::kPauseOk, over, over, down, normal);
    for (CWnd* hidden : std::initializer_list<CWnd*>{&m_btnKeyOption, &m_btnPauseOption, &m_editKey,
                                                     &m_editPause, &m_btnKeyOk, &m_btnPauseOk})
        ::ShowWindow(*hidden, SW_HIDE);

    const RECT mouse[3] = {ml::kLeftButton, ml::kMiddleButton, ml::kRightButton};
    for (int i = 0; i < 3; ++i) {
        MakeButton(m_btnMouse[i], mouse[i], normal, down, down, normal);
        m_btnMouse[i].m_bMouseNotify = TRUE;
    }
}

void CMacroDlg::BeforeDestroy()
{
    ::KillTimer(m_hWnd, kRepeatTimer);
}

// ---- lists ---------------------------------------------------------------

void CMacroDlg::ShowCaptions()
{
    if (!m_btnRecord.IsWindow())
        return;
    m_btnRecord.SetCaption(WideText(RecordCaption(m_bRecording != FALSE)).c_str());
    m_btnGame.SetCaption(WideText(GameCaption(std::uint32_t(m_nGame))).c_str());
}

std::uint32_t CMacroDlg::MacroIdAt(int index) const
{
    // The whole identifier: its game number sits where other lists keep a
    // marker kind.
    return static_cast<std::uint32_t>(m_MacroList.GetItemData(index));
}

int CMacroDlg::FillMacroList(int game)
{
    m_EventList.ResetContent();
    m_MacroList.ResetContent();
    m_MacroList.SendMessage(WM_SETREDRAW, FALSE);
    for (std::size_t slot : ListMacrosOfGame(std::uint32_t(game))) {
        const MacroRecord& record = g_MacroTable[slot];
        m_MacroList.AddItem(0, WideText(FieldText(record.Name, kMacroNameUnits)).c_str(),
                            record.Id);
    }
    m_MacroList.SendMessage(WM_SETREDRAW, TRUE);
    m_MacroList.Invalidate();
    const int selected = m_MacroList.GetCurSel();
    m_nSelectedMacro = selected;
    if (selected >= 0)
        ShowMacroEvents(MacroIdAt(selected));
    m_nListSelection = selected;
    return selected;
}

void CMacroDlg::ShowMacroEvents(std::uint32_t id)
{
    m_EventList.ResetContent();
    // No macro: free slots carry identifier 0 and a repeat count of 0.
    if (id == 0)
        return;
    // With slots of the same identifier the last one is shown, as a walk
    // over all of them would leave it.
    const MacroRecord* found = nullptr;
    for (const MacroRecord& record : g_MacroTable)
        if (record.Id == id)
            found = &record;
    if (found) {
        const MacroRecord& record = *found;
        m_EventList.SendMessage(WM_SETREDRAW, FALSE);
        SetRepeatText(WideText(RepeatBoxText(record.Repeat)).c_str());
        const MacroEntries shown = EntriesOfMacro(record);
        for (const EventEntry& entry : shown.entries)
            AppendEvent(entry);
        if (shown.bad)
            ::OutputDebugStringW(L"LoadMacroToList:  Not a vaild item");
        m_EventList.SendMessage(WM_SETREDRAW, TRUE);
        m_EventList.Invalidate();
    }
}

std::vector<EventEntry> CMacroDlg::Events() const
{
    std::vector<EventEntry> events;
    const int count = m_EventList.GetCount();
    events.reserve(std::size_t(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i)
        events.push_back(EntryFromData(std::uint32_t(m_EventList.GetItemData(i))));
    return events;
}

void CMacroDlg::ShowEvents(const std::vector<EventEntry>& events, int select)
{
    m_EventList.SendMessage(WM_SETREDRAW, FALSE);
    const int top = m_EventList.GetTopIndex();
    m_EventList.ResetContent();
    for (const EventEntry& entry : events)
        AppendEvent(entry);
    m_EventList.SetCurSel(select);
    m_EventList.SetTopIndex(top);
    m_EventList.SendMessage(WM_SETREDRAW, TRUE);
    m_EventList.Invalidate();
}

void CMacroDlg::AppendEvent(const EventEntry& entry)
{
    m_EventList.AddItem(int(entry.kind), WideText(EntryText(entry)).c_str(), entry.value);
}

std::wstring CMacroDlg::RepeatText() const
{
    wchar_t buf[kRepeatReadMax + 1] = {};
    ::GetWindowTextW(m_editRepeat, buf, kRepeatReadMax + 1);
    return buf;
}

void CMacroDlg::SetRepeatText(const wchar_t* text)
{
    m_editRepeat.SetWindowText(text);
}

bool CMacroDlg::SaveCurrentMacro()
{
    std::vector<EventEntry> events = Events();
    const int merged = MergeAdjacentPauses(events);
    if (merged >= 0)
        ShowEvents(events, merged);
    const std::optional<BuiltEvents> built = BuildMacro(events, FromWide(RepeatText().c_str()));
    if (!built)
        return true;
    const int index = m_bRecording ? m_nSelectedMacro : m_MacroList.GetCurSel();
    if (index < 0 || index >= m_MacroList.GetCount())
        return false;
    BuiltMacro head = built->head;
    head.Id = MacroIdAt(index);
    CopyToField(FromWide(m_MacroList.GetText(index).c_str()), head.Name, kMacroNameUnits);
    return StoreMacro(&head, built->events);
}

// ---- messages ------------------------------------------------------------

LRESULT CMacroDlg::WndProc(UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORMSGBOX: {
        HDC dc = reinterpret_cast<HDC>(wp);
        ::SetTextColor(dc, kEditText);
        ::SetBkColor(dc, kEditBack);
        return reinterpret_cast<LRESULT>(m_brEdit.Get());
    }
    case WM_LBUTTONDOWN:
        if (MenuExLibrary().pDestroyMenuEx)
            MenuExLibrary().pDestroyMenuEx();
        break;
    case WM_TIMER:
        if (wp == kRepeatTimer)
            OnRepeatTimer();
        break;
    case WM_MOUSEMOVE:
        OnMouseMoveHints(PointFromLParam(lp));
        break;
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
        if (MenuExLibrary().pDestroyMenuEx)
            MenuExLibrary().pDestroyMenuEx();
        OnGamePicked(lp);
        break;
    case WM_DESTROY:
        g_ForwardKeys = 0;
        g_ForwardMouse = 0;
        ::KillTimer(m_hWnd, kRepeatTimer);
        break;
    default:
        break;
    }
    return CSkinPage::WndProc(msg, wp, lp);
}

bool CMacroDlg::OnCommand(WPARAM wp, LPARAM lp)
{
    if (MenuExLibrary().pDestroyMenuEx)
        MenuExLibrary().pDestroyMenuEx();
    const HWND from = reinterpret_cast<HWND>(lp);
    if (LOWORD(wp) == IDC_MACRO_REPEAT && CommandCode(wp) == EN_CHANGE) {
        SaveCurrentMacro();
        return true;
    }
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
    return true;
}

// ---- recording -----------------------------------------------------------

bool CMacroDlg::PreTranslateMessage(MSG& msg)
{
    const bool key = msg.message == WM_KEYDOWN || msg.message == WM_KEYUP ||
                     msg.message == WM_CHAR || msg.message == WM_DEADCHAR;
    // The hook has the key already; a list would select by it, the boxes
    // would take it. A capture whose forwarding has ended (the window went
    // to the tray) catches nothing, so the keys act on the page again.
    if (key && (m_bRecording || (m_bCaptureKey && g_ForwardKeys)))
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
    g_ForwardKeys = 1;
    g_ForwardMouse = 0;
    m_bRecording = TRUE;
}

void CMacroDlg::StopRecording()
{
    m_btnRecord.SetCaption(WideText(RecordCaption(false)).c_str());
    EnableEditing(true);
    g_ForwardKeys = 0;
    g_ForwardMouse = 0;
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

// ---- macros --------------------------------------------------------------

void CMacroDlg::OnNewMacro()
{
    const std::uint32_t id = NewMacroId(std::uint32_t(m_nGame));
    const int index = m_MacroList.AddItem(0, WideText(NewMacroName()).c_str(), id, true);
    m_nSelectedMacro = index;
    ShowMacroEvents(id);
    SetRepeatText(L"1");
}

void CMacroDlg::OnDeleteMacro()
{
    const int index = m_MacroList.GetCurSel();
    if (index < 0)
        return;
    const std::uint32_t id = MacroIdAt(index);
    if (IsMacroInUse(id)) {
        Need(ProcessSeams().messages).ShowInfoMessage(MacroInUseMessage(), 0);
        return;
    }
    DeleteMacro(id);
    m_MacroList.DeleteString(index);
    m_EventList.ResetContent();
    // The index now names another macro or none; a click on it must show it.
    m_nSelectedMacro = -1;
}

void CMacroDlg::OnMacroClick(WPARAM id, LPARAM)
{
    // The list names the entry under the pointer, which is not the one
    // selected after a key, a letter or the wheel: the page follows the
    // selection itself, so the events shown are always those of the macro
    // the edits are stored into.
    const int selected = m_MacroList.GetCurSel();
    if (id != kMacroListId || selected == m_nSelectedMacro)
        return;
    if (m_bRecording)
        StopRecording();
    m_nSelectedMacro = selected;
    if (m_nSelectedMacro >= 0)
        ShowMacroEvents(MacroIdAt(m_nSelectedMacro));
    else
        m_EventList.ResetContent();
    if (m_EventList.GetCount() == 0)
        SetRepeatText(L"1");
}

void CMacroDlg::OnMacroRenamed(WPARAM id, LPARAM index)
{
    if (id != kMacroListId || index < 0 || index >= m_MacroList.GetCount())
        return;
    const std::uint32_t macroId = MacroIdAt(int(index));
    if (macroId == 0)
        return;
    const Text name = FromWide(m_MacroList.GetText(int(index)).c_str());
    for (MacroRecord& record : g_MacroTable) {
        if (!IsMacroSlotUsed(record) || record.Id != macroId)
            continue;
        if (FieldText(record.Name, kMacroNameUnits) == name)
            continue;
        CopyToField(name, record.Name, kMacroNameUnits);
        SaveMacroFile();
        return;
    }
}

void CMacroDlg::OpenGameMenu()
{
    const MenuExEntryPoints& menu = MenuExLibrary();
    if (!menu.pCreateMenuEx)
        return;
    const RECT rc = m_btnGame.GetWindowRect();
    const POINT at{rc.left + 1, rc.bottom + 1};
    static const wchar_t* const kPictures[8] = {L"MenuNorL.BMP",        L"MenuOverL.BMP",
                                                L"MenuDownL.BMP",       L"MenuNorL.BMP",
                                                L"MenuNorHaveSub.BMP",  L"MenuOverHaveSub.BMP",
                                                L"MenuDownHaveSub.BMP", L"MenuNorHaveSub.BMP"};
    std::array<std::wstring, 8> paths;
    std::array<const wchar_t*, 8> pathPointers{};
    for (std::size_t i = 0; i < paths.size(); ++i) {
        paths[i] = SkinsPath(std::wstring(L"Menu\\") + kPictures[i]);
        pathPointers[i] = paths[i].c_str();
    }
    std::vector<MenuExItem> items(kMenuItemRoom);
    std::memset(items.data(), 0, items.size() * sizeof(MenuExItem));
    for (std::uint32_t n = 1; n <= kGameMenuItems; ++n)
        items[n - 1] = MakeMenuExItem(kMenuExTopLevel, n, GameMenuItemText(n));
    menu.pCreateMenuEx(m_hWnd, kMenuRowHeight, &at, kGameCaption, kWhite, kListSelectedText,
                       pathPointers.data(), items.data(), int(kGameMenuItems));
}

void CMacroDlg::OnGamePicked(LPARAM item)
{
    // The recording belongs to a macro of the game shown; it ends, and is
    // stored there, before another game's macros take the list.
    if (m_bRecording)
        StopRecording();
    const auto game = std::uint32_t(item) & 0xFFFF;
    m_btnGame.SetCaption(WideText(GameCaption(game)).c_str());
    m_nGame = int(game);
    m_btnGame.Invalidate(false);
    FillMacroList(int(game));
}

void CMacroDlg::OnRepeatTimer()
{
    // A correction stores the macro; a transfer may be reading the table.
    // The next tick corrects it.
    if (SettingsHeldByTransfer())
        return;
    if (const std::optional<Text> text = RepeatBoxCorrection(FromWide(RepeatText().c_str())))
        SetRepeatText(WideText(*text).c_str());
}

void CMacroDlg::OnMouseMoveHints(POINT pt)
{
    struct Hint {
        HWND control;
        int code;
    };
    const Hint hints[] = {{m_btnNewMacro, 33},    {m_btnDeleteMacro, 34}, {m_btnInsertEvent, 35},
                          {m_btnDeleteEvent, 36}, {m_btnModifyEvent, 37}, {m_btnRecord, 38},
                          {m_btnDelay, 39},       {m_editRepeat, 40},     {m_btnRepeatLabel, 40},
                          {m_btnKeyOption, 41},   {m_btnPauseOption, 42}, {m_btnMouse[0], 43},
                          {m_btnMouse[1], 44},    {m_btnMouse[2], 45}};
    for (const Hint& hint : hints) {
        RECT rc{};
        ::GetWindowRect(hint.control, &rc);
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&rc), 2);
        ::InflateRect(&rc, 1, 1);
        if (Inside(rc, pt))
            ::PostMessageW(m_hHintTarget, WM_SHOW_HINT, 0, hint.code);
    }
}

// ---- event editor --------------------------------------------------------

void CMacroDlg::OnInsertEvent()
{
    ::ShowWindow(m_btnKeyOption, SW_SHOW);
    ::ShowWindow(m_btnPauseOption, SW_SHOW);
}

void CMacroDlg::OnKeyOption()
{
    m_btnKeyOption.SetCheck(TRUE);
    m_btnPauseOption.SetCheck(FALSE);
    m_editKey.SetWindowText(L"");
    ::ShowWindow(m_editKey, SW_SHOW);
    ::ShowWindow(m_btnKeyOk, SW_SHOW);
    ::ShowWindow(m_editPause, SW_HIDE);
    ::ShowWindow(m_btnPauseOk, SW_HIDE);
    m_nCapturedKey = 0;
    g_ForwardKeys = 1;
    g_ForwardMouse = 0;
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
    g_ForwardKeys = 0;
    g_ForwardMouse = 0;
    m_bCaptureKey = FALSE;
}

void CMacroDlg::OnModifyEvent()
{
    // Forwarding ends, and a key capture the Key option began ends with it:
    // with nothing selected no key is waited for.
    EndCapture();
    m_bModify = TRUE;
    const int selected = m_EventList.GetCurSel();
    if (selected < 0)
        return;
    const EventEntry entry = EntryFromData(std::uint32_t(m_EventList.GetItemData(selected)));
    if (entry.IsKey()) {
        m_btnKeyOption.SetCheck(TRUE);
        ::ShowWindow(m_btnKeyOption, SW_SHOW);
        g_ForwardKeys = 1;
        m_bCaptureKey = TRUE;
        m_nCapturedKey = 0;
        m_editKey.SetWindowText(L"");
        ::ShowWindow(m_editKey, SW_SHOW);
        ::ShowWindow(m_btnKeyOk, SW_SHOW);
        ::ShowWindow(m_editPause, SW_HIDE);
        ::ShowWindow(m_btnPauseOk, SW_HIDE);
        ::ShowWindow(m_btnPauseOption, SW_HIDE);
    } else {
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
    if (m_bModify)
        ModifyFromEditor();
    else
        InsertFromEditor();
    SaveCurrentMacro();
}

void CMacroDlg::EndCapture()
{
    g_ForwardKeys = 0;
    g_ForwardMouse = 0;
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
    EndCapture();
    EditorInput input;
    input.option = m_btnKeyOption.GetCheck()     ? EditorOption::Key
                   : m_btnPauseOption.GetCheck() ? EditorOption::Pause
                                                 : EditorOption::None;
    input.capturedKey = m_nCapturedKey;
    input.pauseBox = FromWide(m_editPause.GetWindowText().c_str());
    std::vector<EventEntry> events = Events();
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
    if (ModifyEvent(events, selected, input))
        ShowEvents(events, selected);
    CloseEditor();
}

void CMacroDlg::OnDeleteEvent()
{
    const int selected = m_EventList.GetCurSel();
    if (selected < 0)
        return;
    m_EventList.DeleteString(selected);
    if (m_EventList.GetCount() > 0)
        SaveCurrentMacro();
}

} // namespace k47
