// SPDX-License-Identifier: MIT
#pragma once
// The main window's pages in one table: each row a page, its tab and what
// its tab does. The table's order is the order of creation and of teardown;
// adding a page is adding a row.

#include "pages/common/skin_page.h"

#include <memory>
#include <vector>

namespace k47 {

class CIrrButton;

// The page numbers the main window shows pages by.
enum class PageId { Buttons = 0, Lighting = 1, Statistics = 2, Macros = 3, Support = 4 };

struct PageRow {
    PageId id;
    // Its tab, counted from the left.
    int tab;
    // Clicking its tab closes an open outside menu.
    bool tabClosesOutsideMenu;
    // Clicking its tab shows the settings again on every page.
    bool tabRefreshesPages;
    std::unique_ptr<CSkinPage> page;
};

class CPageHost {
public:
    void Add(PageId id, int tab, bool tabClosesOutsideMenu, bool tabRefreshesPages,
             std::unique_ptr<CSkinPage> page);
    // The tab buttons whose marks follow the shown page, by tab index.
    void SetTabs(CIrrButton* tabs, int count);

    // What every page works with; kept by the caller while the pages live.
    void SetServices(const Services& services) { m_pServices = &services; }
    // Creates every page, hidden, over rect of parent, in row order.
    void CreatePages(HWND parent, const RECT& rect);
    // Marks its tab, shows it and hides the others.
    void Show(PageId id);
    // The page whose tab is marked, or null.
    const PageRow* Shown() const;
    const PageRow* RowOfTab(int tab) const;
    void RefreshPages();
    // Posts forwarded hook input to the shown page when it takes it.
    void RouteHookInput(WPARAM wp, LPARAM lp);
    // Destroys the pages in row order.
    void DestroyPages();

    CSkinPage* Page(PageId id) const;
    template <typename T> T* Get(PageId id) const { return static_cast<T*>(Page(id)); }

private:
    std::vector<PageRow> m_rows;
    CIrrButton* m_pTabs = nullptr;
    int m_nTabs = 0;
    const PageRow* m_pShown = nullptr;
    const Services* m_pServices = nullptr;
};

} // namespace k47
