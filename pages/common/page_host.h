// SPDX-License-Identifier: MIT
#pragma once
// The main window's pages in one table: each row a page and its tab, with the
// tab's place in the layout, its hint and what clicking it does. The host
// makes the tabs, marks the one of the shown page and finds the row of a
// clicked tab. The table's order is the order of creation and of teardown;
// adding a page is adding a row (pages/common/main_pages.cpp).

#include "controls/irr_button.h"
#include "pages/common/main_region_button.h"
#include "pages/common/skin_page.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace k47 {

// The page numbers the main window shows pages by.
enum class PageId { Buttons = 0, Lighting = 1, Statistics = 2, Macros = 3, Support = 4 };

// A page's tab.
struct PageTab {
    // The tab's polygon in the skin layout (tools/skins/layout.json).
    const char* layoutId = nullptr;
    // The language key of the hint the tab shows.
    std::string_view hintKey;
    // Clicking it closes an open outside menu.
    bool closesOutsideMenu = true;
    // Clicking it shows the settings again on every page.
    bool refreshesPages = false;
};

struct PageRow {
    PageId id;
    PageTab tab;
    std::unique_ptr<CSkinPage> page;
    // Made by CreateTabs.
    std::unique_ptr<CIrrButton> tabButton;
};

class CPageHost {
public:
    void Add(PageId id, const PageTab& tab, std::unique_ptr<CSkinPage> page);

    // What every page works with; kept by the caller while the pages live.
    void SetServices(const Services& services) { m_pServices = &services; }
    // Makes the tab of every row with a place in the layout, on parent.
    void CreateTabs(HWND parent, const MainFaces& faces = {});
    // Creates every page, hidden, over rect of parent, in row order.
    void CreatePages(HWND parent, const RECT& rect);
    // Creates the window of the page of first now, its controls part by
    // part (BuildNextPart), and keeps parent and rect for the others, which
    // are created later (BuildRest) or when first needed.
    void CreateFirstPage(HWND parent, const RECT& rect, PageId first);
    // Builds the next part of a page's controls; false once none is left.
    bool BuildNextPart(PageId id);
    // Creates the pages not created yet in row order, a window or a part of
    // its controls at a tick of a timer of the parent, so the parent's thread
    // answers in between; the parent passes its timers to OnTimer.
    void BuildRest();
    bool OnTimer(UINT_PTR id);
    void StopBuilding();
    // Creates the page now, or finishes it, unless it is there; the page or null.
    CSkinPage* CreatePage(PageId id);
    // Told of every page created after the first, once it has shown the settings.
    void SetOnCreated(std::function<void(PageId, CSkinPage&)> onCreated)
    {
        m_onCreated = std::move(onCreated);
    }
    // Marks its tab, shows it and hides the others; false for no such page.
    bool Show(PageId id);
    // The page whose tab is marked, or null.
    const PageRow* Shown() const;
    // The row whose tab is the window from, or null.
    const PageRow* RowOfTab(HWND from) const;
    // Every row, in the table's order.
    const std::vector<PageRow>& Rows() const { return m_rows; }
    void RefreshPages();
    // Posts forwarded hook input to the shown page when it takes it.
    void RouteHookInput(WPARAM wp, LPARAM lp);
    // Destroys the pages in row order; the tabs stay until the host goes.
    void DestroyPages();
    // Destroys the pages and the tabs and forgets every row, for a table
    // made anew (the window laid out at another scale).
    void Clear();

    // The page of id, created or not yet.
    CSkinPage* Page(PageId id) const;
    // The page of id once its window and every control exist, else null.
    CSkinPage* Created(PageId id) const;
    template <typename T> T* Get(PageId id) const { return static_cast<T*>(Page(id)); }

    // The timer of the parent that builds the pages.
    static constexpr UINT_PTR kBuildTimer = 0x4B50;

private:
    PageRow* RowOf(PageId id);
    bool CreateRow(PageRow& row, bool stepwise);
    // A page created after the first is told the settings and announced.
    void Completed(PageRow& row);

    HWND m_hParent = nullptr;
    RECT m_rcPages{0, 0, 0, 0};
    std::vector<PageId> m_buildOrder;
    std::function<void(PageId, CSkinPage&)> m_onCreated;
    std::vector<PageRow> m_rows;
    const PageRow* m_pShown = nullptr;
    const Services* m_pServices = nullptr;
};

} // namespace k47
