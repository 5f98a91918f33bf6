// SPDX-License-Identifier: MIT
#include "pages/key_panel/dlg_macro_set.h"

#include "config/chinese_ui.h"
#include "config/seams.h"
#include "framework/screen_scale.h"
#include "geometry/layout.h"
#include "pages/key_panel/panel_list.h"
#include "platform/win32/wide_text.h"
#include "resources/resource_ids.h"

namespace k47 {
namespace {

// Both places are LayoutPlace values that are passed to CreateList as RECT.
constexpr LayoutPlace kGameListRect{geometry::kMacroSetGameList};
constexpr LayoutPlace kMacroListRect{geometry::kMacroSetMacroList};

// Each entry added is selected, so the last one ends selected.
void AddEntries(CListBoxEx& list, const std::vector<MacroPageEntry>& entries)
{
    // Each entry's data goes with it as item data; for the macro list, GetResult reads it back as
    // the macro's identifier.
    for (const MacroPageEntry& entry : entries)
        list.AddItem(0, WideCStr(entry.text), entry.data);
}

} // namespace

CDlgMacroSet::CDlgMacroSet()
    : CSkinDialog(IDD_DLG_MACRO_SET, L"Orvek_DlgMacroset", L"macro\\Macro_Normal.bmp",
                  L"macro\\Macro_Over.bmp", L"macro\\Macro_Down.bmp")
{
}

BOOL CDlgMacroSet::OnInitDialog()
{
    CSkinDialog::OnInitDialog();
    // The bitmap is loaded before the lists because CreateList hands it to both of them.
    m_bmpScroll = LoadSharedBitmap(IDB_SCROLL_SKIN);
    // If either list fails, nothing is filled, but the page still opens.
    if (!CreateList(m_GameList, kGameListRect, kGameListId) ||
        !CreateList(m_MacroList, kMacroListRect, kMacroListId))
        return TRUE;
    AddEntries(m_GameList, GameListEntries(g_ChineseUI != 0));
    // The last game ends up selected, so its macros show first. The game number is the list index
    // plus one: index 2 gives game 3, and an empty list (-1) gives 0.
    m_nGame = m_GameList.GetCurSel();
    FillGameMacros(static_cast<std::uint32_t>(m_nGame + 1));
    return TRUE;
}

bool CDlgMacroSet::CreateList(CListBoxEx& list, const RECT& rc, UINT id)
{
    if (!CreatePanelList(list, m_hWnd, rc, id, 16, m_bmpScroll ? m_bmpScroll->Get() : nullptr))
        return false;
    // Clicks on either list come back to this page as WM_LIST_ITEM_CLICK.
    list.SetNotifyTarget(m_hWnd);
    return true;
}

void CDlgMacroSet::FillGameMacros(std::uint32_t game)
{
    m_MacroList.ResetContent();
    // Redraw is off while the entries are added; afterwards the whole list is invalidated and
    // erased once, instead of being repainted for each entry.
    m_MacroList.SendMessage(WM_SETREDRAW, FALSE);
    AddEntries(m_MacroList, GameMacroEntries(game));
    m_MacroList.SendMessage(WM_SETREDRAW, TRUE);
    ::InvalidateRect(m_MacroList, nullptr, TRUE);
}

void CDlgMacroSet::ReloadRegistryMacros()
{
    IRegistry* registry = ProcessSeams().registry;
    // Without a registry, or when it yields no entries, the game list keeps what it shows.
    if (!registry)
        return;
    const auto entries = RegistryMacroEntries(*registry);
    if (!entries)
        return;
    m_GameList.ResetContent();
    // Only the game list is refilled here.
    AddEntries(m_GameList, *entries);
}

void CDlgMacroSet::GetResult(KeyPanelResult& result) const
{
    std::optional<std::uint32_t> selected;
    if (m_MacroList.GetSafeHwnd()) {
        const int sel = m_MacroList.GetCurSel();
        // With nothing selected (-1), selected stays empty and MacroPageResult writes the nothing
        // result.
        if (sel >= 0)
            selected = static_cast<std::uint32_t>(m_MacroList.GetItemData(sel));
    }
    MacroPageResult(selected, result);
}

LRESULT CDlgMacroSet::WndProc(UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_LIST_ITEM_CLICK:
        // RefillsMacrosOnClick looks at the click and the game now shown to decide whether the
        // macro list must be refilled.
        if (RefillsMacrosOnClick(wp, lp, m_nGame)) {
            m_nGame = m_GameList.GetCurSel();
            FillGameMacros(static_cast<std::uint32_t>(m_nGame + 1));
        }
        // The click counts as handled whether or not it refilled anything.
        return 1;
    case WM_RELOAD_REGISTRY_MACROS:
        ReloadRegistryMacros();
        return 1;
    case WM_HELP:
        return TRUE;
    default:
        return CSkinDialog::WndProc(msg, wp, lp);
    }
}

} // namespace k47
