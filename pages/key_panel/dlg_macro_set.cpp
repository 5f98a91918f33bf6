// SPDX-License-Identifier: MIT
#include "pages/key_panel/dlg_macro_set.h"

#include "config/chinese_ui.h"
#include "config/seams.h"
#include "controls/skin_scroll_wnd.h"
#include "framework/wide_text.h"
#include "geometry/layout.h"
#include "resources/resource_ids.h"

namespace k47 {
namespace {

constexpr RECT kGameListRect = geometry::ToRect<RECT>(geometry::kMacroSetGameList);
constexpr RECT kMacroListRect = geometry::ToRect<RECT>(geometry::kMacroSetMacroList);

// Each entry added is selected, so the last one ends selected.
void AddEntries(CListBoxEx& list, const std::vector<MacroPageEntry>& entries)
{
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
    m_bmpScroll.Attach(static_cast<HBITMAP>(::LoadImageW(::GetModuleHandleW(nullptr),
                                                         MAKEINTRESOURCEW(IDB_SCROLL_SKIN),
                                                         IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    if (!CreateList(m_GameList, kGameListRect, kGameListId) ||
        !CreateList(m_MacroList, kMacroListRect, kMacroListId))
        return TRUE;
    AddEntries(m_GameList, GameListEntries(g_ChineseUI != 0));
    m_nGame = m_GameList.GetCurSel();
    FillGameMacros(static_cast<std::uint32_t>(m_nGame + 1));
    return TRUE;
}

bool CDlgMacroSet::CreateList(CListBoxEx& list, const RECT& rc, UINT id)
{
    if (!list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWVARIABLE |
                         LBS_HASSTRINGS,
                     rc, m_hWnd, id))
        return false;
    list.m_nItemHeight = 16;
    list.m_Background.Attach(::CreateSolidBrush(RGB(15, 15, 15)));
    list.m_crText = RGB(83, 92, 107);
    list.m_crSelectedFill = RGB(37, 37, 37);
    list.m_crSelectedText = RGB(150, 150, 150);
    list.m_bRename = FALSE;
    list.m_bIcons = FALSE;
    list.m_hNotifyTarget = m_hWnd;
    list.m_bNotifyTarget = TRUE;
    if (m_bmpScroll)
        SkinWndScroll(list, m_bmpScroll);
    return true;
}

void CDlgMacroSet::FillGameMacros(std::uint32_t game)
{
    m_MacroList.ResetContent();
    m_MacroList.SendMessage(WM_SETREDRAW, FALSE);
    AddEntries(m_MacroList, GameMacroEntries(game));
    m_MacroList.SendMessage(WM_SETREDRAW, TRUE);
    ::InvalidateRect(m_MacroList, nullptr, TRUE);
}

void CDlgMacroSet::ReloadRegistryMacros()
{
    IRegistry* registry = ProcessSeams().registry;
    if (!registry)
        return;
    const auto entries = RegistryMacroEntries(*registry);
    if (!entries)
        return;
    m_GameList.ResetContent();
    AddEntries(m_GameList, *entries);
}

void CDlgMacroSet::GetResult(KeyPanelResult& result) const
{
    std::optional<std::uint32_t> selected;
    if (m_MacroList.GetSafeHwnd()) {
        const int sel = m_MacroList.GetCurSel();
        if (sel >= 0)
            selected = static_cast<std::uint32_t>(m_MacroList.GetItemData(sel));
    }
    MacroPageResult(selected, result);
}

LRESULT CDlgMacroSet::WndProc(UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_LIST_ITEM_CLICK:
        if (RefillsMacrosOnClick(wp, lp, m_nGame)) {
            m_nGame = m_GameList.GetCurSel();
            FillGameMacros(static_cast<std::uint32_t>(m_nGame + 1));
        }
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
