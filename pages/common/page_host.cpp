// SPDX-License-Identifier: MIT
#include "pages/common/page_host.h"

#include "config/window_messages.h"
#include "controls/irr_button.h"

namespace k47 {

void CPageHost::Add(PageId id, int tab, bool tabClosesOutsideMenu, bool tabRefreshesPages,
                    std::unique_ptr<CSkinPage> page)
{
    m_rows.push_back(PageRow{id, tab, tabClosesOutsideMenu, tabRefreshesPages, std::move(page)});
}

void CPageHost::SetTabs(CIrrButton* tabs, int count)
{
    m_pTabs = tabs;
    m_nTabs = count;
}

void CPageHost::CreatePages(HWND parent, const RECT& rect)
{
    for (PageRow& row : m_rows) {
        row.page->SetServices(m_pServices);
        row.page->CreatePage(parent, rect);
    }
}

void CPageHost::Show(PageId id)
{
    const PageRow* shown = nullptr;
    for (const PageRow& row : m_rows)
        if (row.id == id)
            shown = &row;
    if (!shown)
        return;
    for (int tab = 0; tab < m_nTabs; ++tab)
        m_pTabs[tab].SetCheck(tab == shown->tab ? 1 : 0);
    for (const PageRow& row : m_rows)
        if (row.page && row.page->GetSafeHwnd())
            ::ShowWindow(*row.page, &row == shown ? SW_SHOW : SW_HIDE);
    m_pShown = shown;
    if (shown->page && shown->page->GetSafeHwnd())
        shown->page->OnShown();
}

const PageRow* CPageHost::Shown() const
{
    return m_pShown;
}

const PageRow* CPageHost::RowOfTab(int tab) const
{
    for (const PageRow& row : m_rows)
        if (row.tab == tab)
            return &row;
    return nullptr;
}

void CPageHost::RefreshPages()
{
    for (PageRow& row : m_rows)
        if (row.page && row.page->GetSafeHwnd())
            row.page->RefreshFromSettings();
}

void CPageHost::RouteHookInput(WPARAM wp, LPARAM lp)
{
    if (m_pShown && m_pShown->page && m_pShown->page->TakesHookInput())
        m_pShown->page->PostMessage(WM_HOOK_INPUT, wp, lp);
}

void CPageHost::DestroyPages()
{
    m_pShown = nullptr;
    for (PageRow& row : m_rows) {
        if (!row.page)
            continue;
        row.page->BeforeDestroy();
        row.page->DestroyWindow();
        row.page.reset();
    }
}

CSkinPage* CPageHost::Page(PageId id) const
{
    for (const PageRow& row : m_rows)
        if (row.id == id)
            return row.page.get();
    return nullptr;
}

} // namespace k47
