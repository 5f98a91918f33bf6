// SPDX-License-Identifier: MIT
#include "pages/common/page_host.h"

#include "config/window_messages.h"
#include "geometry/layout.h"
#include "pages/common/main_region_button.h"

#include <cstring>

namespace k47 {
namespace {

const geometry::Element* LayoutElement(const char* id)
{
    if (!id)
        return nullptr;
    for (const geometry::Element& element : geometry::kElements)
        if (std::strcmp(element.id, id) == 0)
            return &element;
    return nullptr;
}

} // namespace

void CPageHost::Add(PageId id, const PageTab& tab, std::unique_ptr<CSkinPage> page)
{
    m_rows.push_back(PageRow{id, tab, std::move(page), nullptr});
}

void CPageHost::CreateTabs(HWND parent)
{
    for (PageRow& row : m_rows) {
        const geometry::Element* place = LayoutElement(row.tab.layoutId);
        if (!place || !place->corners)
            continue;
        auto button = std::make_unique<CIrrButton>();
        if (!CreateMainRegionButton(*button, place->corners, place->cornerCount, parent))
            continue;
        button->SetCheckMode(true);
        row.tabButton = std::move(button);
    }
}

void CPageHost::CreatePages(HWND parent, const RECT& rect)
{
    for (PageRow& row : m_rows) {
        row.page->SetServices(m_pServices);
        row.page->CreatePage(parent, rect);
    }
}

bool CPageHost::Show(PageId id)
{
    const PageRow* shown = nullptr;
    for (const PageRow& row : m_rows)
        if (row.id == id)
            shown = &row;
    if (!shown)
        return false;
    for (const PageRow& row : m_rows)
        if (row.tabButton)
            row.tabButton->SetCheck(&row == shown ? 1 : 0);
    for (const PageRow& row : m_rows)
        if (row.page && row.page->GetSafeHwnd())
            ::ShowWindow(*row.page, &row == shown ? SW_SHOW : SW_HIDE);
    m_pShown = shown;
    if (shown->page && shown->page->GetSafeHwnd())
        shown->page->OnShown();
    return true;
}

const PageRow* CPageHost::Shown() const
{
    return m_pShown;
}

const PageRow* CPageHost::RowOfTab(HWND from) const
{
    if (!from)
        return nullptr;
    for (const PageRow& row : m_rows)
        if (row.tabButton && row.tabButton->GetSafeHwnd() == from)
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
