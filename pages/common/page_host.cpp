// SPDX-License-Identifier: MIT
#include "pages/common/page_host.h"

#include "config/window_messages.h"
#include "geometry/layout.h"
#include "pages/common/main_region_button.h"

#include <cstring>

namespace k47 {
namespace {

// Searches the layout table by exact string match; a null id or no match gives null, and that row
// then gets no tab.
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

void CPageHost::CreateTabs(HWND parent, const MainFaces& faces)
{
    for (PageRow& row : m_rows) {
        const geometry::Element* place = LayoutElement(row.tab.layoutId);
        // A row with no place or no corners keeps a null tabButton, so Show and RowOfTab pass over
        // it.
        if (!place || !place->corners)
            continue;
        auto button = std::make_unique<CIrrButton>();
        if (!CreateMainRegionButton(*button, place->corners, place->cornerCount, parent, faces))
            continue;
        // Check mode lets Show mark only the shown page's tab.
        button->SetCheckMode(true);
        row.tabButton = std::move(button);
    }
}

namespace {

// The pause between two pages built after the first.
constexpr UINT kBuildPeriodMs = 10;

} // namespace

void CPageHost::CreatePages(HWND parent, const RECT& rect)
{
    // Parent and rectangle are kept so pages made later through CreateRow land in the same place.
    m_hParent = parent;
    m_rcPages = rect;
    for (PageRow& row : m_rows)
        CreateRow(row, false);
}

void CPageHost::CreateFirstPage(HWND parent, const RECT& rect, PageId first)
{
    m_hParent = parent;
    m_rcPages = rect;
    if (PageRow* row = RowOf(first))
        CreateRow(*row, true);
}

bool CPageHost::BuildNextPart(PageId id)
{
    CSkinPage* page = Page(id);
    return page && page->BuildNextPart();
}

bool CPageHost::CreateRow(PageRow& row, bool stepwise)
{
    // No page, or a window that already exists, means nothing is made and false is returned.
    if (!row.page || row.page->GetSafeHwnd())
        return false;
    row.page->SetServices(m_pServices);
    // A dialog made now gives the keyboard focus to its first control: the
    // window the user is typing into keeps it.
    const HWND focus = ::GetFocus();
    const bool created = row.page->CreatePage(m_hParent, m_rcPages, stepwise);
    // Focus goes back only if it moved and the old window still exists.
    if (::GetFocus() != focus && focus && ::IsWindow(focus))
        ::SetFocus(focus);
    return created;
}

void CPageHost::Completed(PageRow& row)
{
    // What the page would have had, had it been there from the start.
    row.page->RefreshFromSettings();
    // The callback is optional; unset, the page is only refreshed.
    if (m_onCreated)
        m_onCreated(row.id, *row.page);
}

CSkinPage* CPageHost::CreatePage(PageId id)
{
    PageRow* row = RowOf(id);
    if (!row || !row->page)
        return nullptr;
    // Three cases: a built page is returned as it is; a window with parts left runs every
    // remaining part now; no window is created whole. Only the last two reach Completed, so a
    // built page is not refreshed again.
    if (row->page->GetSafeHwnd()) {
        if (row->page->Built())
            return row->page.get();
        // Needed before the steps have built it: the rest at once.
        while (row->page->BuildNextPart()) {
        }
    } else if (!CreateRow(*row, false)) {
        return nullptr;
    }
    Completed(*row);
    return row->page.get();
}

void CPageHost::BuildRest()
{
    // Every row is queued, including rows already built; OnTimer drops those without spending a
    // tick on them.
    m_buildOrder.clear();
    for (const PageRow& row : m_rows)
        m_buildOrder.push_back(row.id);
    // Without a parent from CreatePages or CreateFirstPage no timer starts, and the queue waits
    // for StopBuilding or the next call.
    if (m_hParent)
        ::SetTimer(m_hParent, kBuildTimer, kBuildPeriodMs, nullptr);
}

bool CPageHost::OnTimer(UINT_PTR id)
{
    // Other timers return false so the parent handles them itself.
    if (id != kBuildTimer)
        return false;
    // One step a tick: a page's window, or a part of its controls. A page
    // made on first need meanwhile is passed over.
    while (!m_buildOrder.empty()) {
        PageRow* row = RowOf(m_buildOrder.front());
        if (!row || !row->page || (row->page->GetSafeHwnd() && row->page->Built())) {
            m_buildOrder.erase(m_buildOrder.begin());
            continue;
        }
        if (row->page->GetSafeHwnd()) {
            row->page->BuildNextPart();
        } else if (!CreateRow(*row, true)) {
            m_buildOrder.erase(m_buildOrder.begin());
            break;
        }
        // A page finished by this step is dequeued and completed at once; otherwise it stays at
        // the front for the next tick.
        if (row->page->Built()) {
            m_buildOrder.erase(m_buildOrder.begin());
            Completed(*row);
        }
        break;
    }
    // The timer is killed as soon as the queue drains.
    if (m_buildOrder.empty())
        StopBuilding();
    return true;
}

void CPageHost::StopBuilding()
{
    m_buildOrder.clear();
    if (m_hParent)
        ::KillTimer(m_hParent, kBuildTimer);
}

bool CPageHost::Show(PageId id)
{
    const PageRow* shown = nullptr;
    for (const PageRow& row : m_rows)
        if (row.id == id)
            shown = &row;
    if (!shown)
        return false;
    // Makes or finishes the page so it has a window to show; if that fails, the tab is still
    // marked and the row recorded as shown, but no window is shown and OnShown is skipped.
    CreatePage(id);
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
        if (row.page && row.page->GetSafeHwnd() && row.page->Built())
            row.page->RefreshFromSettings();
}

void CPageHost::RouteHookInput(WPARAM wp, LPARAM lp)
{
    // Posted, not sent, so the page handles the input on its own turn of the message loop.
    if (m_pShown && m_pShown->page && m_pShown->page->TakesHookInput())
        m_pShown->page->PostMessage(WM_HOOK_INPUT, wp, lp);
}

void CPageHost::DestroyPages()
{
    // Building stops first so no later tick reaches a destroyed page; BeforeDestroy runs while the
    // window still exists, and rows with their tabs remain.
    StopBuilding();
    m_pShown = nullptr;
    for (PageRow& row : m_rows) {
        if (!row.page)
            continue;
        if (row.page->GetSafeHwnd()) {
            row.page->BeforeDestroy();
            row.page->DestroyWindow();
        }
        row.page.reset();
    }
}

void CPageHost::Clear()
{
    DestroyPages();
    // Dropping the rows also frees their tab buttons.
    m_rows.clear();
    m_buildOrder.clear();
}

CSkinPage* CPageHost::Created(PageId id) const
{
    CSkinPage* page = Page(id);
    return page && page->GetSafeHwnd() && page->Built() ? page : nullptr;
}

// The first row with the id, or null.
PageRow* CPageHost::RowOf(PageId id)
{
    for (PageRow& row : m_rows)
        if (row.id == id)
            return &row;
    return nullptr;
}

CSkinPage* CPageHost::Page(PageId id) const
{
    for (const PageRow& row : m_rows)
        if (row.id == id)
            return row.page.get();
    return nullptr;
}

} // namespace k47
