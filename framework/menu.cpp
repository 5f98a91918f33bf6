// SPDX-License-Identifier: MIT
#include "framework/menu.h"

#include "framework/modal_loop.h"

namespace k47 {

bool CMenu::CreatePopupMenu()
{
    // A second creation is refused while a menu is held, so the held handle is never lost.
    if (m_hMenu)
        return false;
    m_hMenu = ::CreatePopupMenu();
    return m_hMenu != nullptr;
}

bool CMenu::DestroyMenu()
{
    if (!m_hMenu)
        return false;
    // The handle is cleared even when destruction fails, so a later call returns false instead of
    // trying again.
    const bool ok = ::DestroyMenu(m_hMenu) != FALSE;
    m_hMenu = nullptr;
    return ok;
}

bool CMenu::AppendMenu(UINT flags, UINT_PTR id, const wchar_t* text)
{
    return m_hMenu && ::AppendMenuW(m_hMenu, flags, id, text) != FALSE;
}

bool CMenu::AppendMenu(UINT flags, UINT_PTR id, const void* data)
{
    // The pointer goes in the text slot, where flags such as MF_OWNERDRAW or MF_BITMAP make the
    // platform read it as item data rather than text.
    return m_hMenu && ::AppendMenuW(m_hMenu, flags, id, static_cast<const wchar_t*>(data)) != FALSE;
}

UINT CMenu::TrackPopupMenu(UINT flags, int x, int y, HWND owner)
{
    // No menu opens while the application ends; EndModalLoops ends an open one.
    if (!m_hMenu || ModalLoopsRefused())
        return 0;
    // With TPM_RETURNCMD in flags this is the chosen command id, 0 when the menu is dismissed.
    return static_cast<UINT>(::TrackPopupMenuEx(m_hMenu, flags, x, y, owner, nullptr));
}

void CMenu::MeasureItem(MEASUREITEMSTRUCT&) {}

void CMenu::DrawItem(const DRAWITEMSTRUCT&) {}

} // namespace k47
