// SPDX-License-Identifier: MIT
// The macro page's macro list: the macros of the game shown, the events of
// the selected one, the repeat box, and storing a macro after each change.
#include "pages/macros/macro_dlg.h"

#include "config/game_names.h"
#include "config/macro_library.h"
#include "config/macro_table.h"
#include "config/message_box.h"
#include "config/seams.h"
#include "controls/menu_ex_library.h"
#include "controls/model/menu_ex_item.h"
#include "framework/app_folder.h"
#include "pages/macros/macro_colours.h"
#include "pages/model/game_menu_texts.h"
#include "pages/model/macro_builder.h"
#include "pages/model/settings_hold.h"
#include "platform/win32/wide_text.h"

#include <array>
#include <cstring>

namespace k47 {

namespace {

constexpr int kMenuRowHeight = 24;
constexpr std::size_t kMenuItemRoom = 200;
constexpr int kRepeatReadMax = 100;

} // namespace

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
    menu.pCreateMenuEx(m_hWnd, kMenuRowHeight, &at, macro_colours::kGameCaption,
                       macro_colours::kWhite, macro_colours::kListSelectedText, pathPointers.data(),
                       items.data(), int(kGameMenuItems));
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

} // namespace k47
