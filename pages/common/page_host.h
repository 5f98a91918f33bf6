// SPDX-License-Identifier: MIT
#pragma once
// The main window's pages in one table: each row a page, its tab and what
// its tab does. The table's order is the order of creation and of teardown;
// adding a page is adding a row.

#include "pages/common/skin_page.h"

#include <functional>
#include <initializer_list>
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
    // Creates the page of first now and keeps parent and rect for the others,
    // which are created later (BuildRest) or when first needed.
    void CreateFirstPage(HWND parent, const RECT& rect, PageId first);
    // Creates the pages not created yet in order, one at a tick of a timer of
    // the parent, so the parent's thread answers in between; the parent
    // passes its timers to OnTimer.
    void BuildRest(std::initializer_list<PageId> order);
    bool OnTimer(UINT_PTR id);
    void StopBuilding();
    // Creates the page now unless it exists; the page or null.
    CSkinPage* CreatePage(PageId id);
    // Told of every page created after the first, once it has shown the settings.
    void SetOnCreated(std::function<void(PageId, CSkinPage&)> onCreated)
    {
        m_onCreated = std::move(onCreated);
    }
    // Posts to the page, or keeps the message for it until it is created.
    void PostToPage(PageId id, UINT msg, WPARAM wp, LPARAM lp);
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

    // The page of id, created or not yet.
    CSkinPage* Page(PageId id) const;
    // The page of id once its window exists, else null.
    CSkinPage* Created(PageId id) const;
    template <typename T> T* Get(PageId id) const { return static_cast<T*>(Page(id)); }

    // The timer of the parent that builds the pages.
    static constexpr UINT_PTR kBuildTimer = 0x4B50;

private:
    struct KeptMessage {
        PageId id;
        UINT msg;
        WPARAM wp;
        LPARAM lp;
    };
    PageRow* RowOf(PageId id);
    bool CreateRow(PageRow& row);

    std::vector<PageRow> m_rows;
    HWND m_hParent = nullptr;
    RECT m_rcPages{0, 0, 0, 0};
    std::vector<PageId> m_buildOrder;
    std::function<void(PageId, CSkinPage&)> m_onCreated;
    std::vector<KeptMessage> m_kept;
    CIrrButton* m_pTabs = nullptr;
    int m_nTabs = 0;
    const PageRow* m_pShown = nullptr;
    const Services* m_pServices = nullptr;
};

} // namespace k47
