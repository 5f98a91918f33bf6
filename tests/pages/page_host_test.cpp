// SPDX-License-Identifier: MIT
// The page host and the skinned page base on real windows, and the first page
// test on the harness.
#include "pages/common/page_host.h"

#include "geometry/layout.h"
#include "pages/buttons/main_set_dlg.h"
#include "pages/common/main_pages.h"
#include "pages/model/statistics_book.h"
#include "pages/page_harness.h"
#include "pages/support/support_dlg.h"
#include "resources/resource_ids.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace k47 {
namespace {

// A page that writes what the host does with it into a shared log.
class CLoggingPage : public CSkinPage {
public:
    CLoggingPage(std::vector<std::string>& log, std::string name, bool takesInput, int parts = 0)
        : CSkinPage(IDD_SUPPORT_DLG, L"Orvek_Test", L"support_normal.bmp"), m_log(log),
          m_name(std::move(name)), m_bTakesInput(takesInput), m_nParts(parts)
    {
    }
    void RefreshFromSettings() override { m_log.push_back(m_name + " refresh"); }
    void OnShown() override { m_log.push_back(m_name + " shown"); }
    bool TakesHookInput() const override { return m_bTakesInput; }
    void BeforeDestroy() override
    {
        m_log.push_back(m_name + " before destroy " +
                        (::IsWindow(GetSafeHwnd()) ? "alive" : "gone"));
    }

protected:
    BOOL OnInitDialog() override
    {
        CSkinPage::OnInitDialog();
        std::vector<std::function<void()>> parts;
        for (int k = 1; k <= m_nParts; ++k)
            parts.push_back([this, k] { m_log.push_back(m_name + " part " + std::to_string(k)); });
        if (!parts.empty())
            SetParts(std::move(parts));
        return TRUE;
    }
    void OnHookInput(WPARAM wp, LPARAM) override
    {
        m_log.push_back(m_name + " input " + std::to_string(wp));
    }

private:
    std::vector<std::string>& m_log;
    std::string m_name;
    bool m_bTakesInput;
    int m_nParts;
};

// Adds a logging page of name with its tab to host.
void AddLogging(CPageHost& host, std::vector<std::string>& log, PageId id, const char* tab,
                const char* name, bool takesInput)
{
    host.Add(id, PageTab{tab, "str_main", true, false},
             std::make_unique<CLoggingPage>(log, name, takesInput));
}

TEST(CPageHost, ShowsRefreshesRoutesAndTearsDownByItsRows)
{
    CTestParent parent;
    ASSERT_TRUE(parent.Create(958, 648));
    std::vector<std::string> log;
    CPageHost host;
    host.Add(PageId::Buttons, PageTab{"main.tab.buttons", "str_main", true, true},
             std::make_unique<CLoggingPage>(log, "buttons", true));
    host.Add(PageId::Lighting, PageTab{"main.tab.lighting", "str_led_title", true, true},
             std::make_unique<CLoggingPage>(log, "lighting", false));
    host.Add(PageId::Macros, PageTab{"main.tab.macros", "str_macro_manager", false, false},
             std::make_unique<CLoggingPage>(log, "macros", true));
    host.CreateTabs(parent);
    host.CreatePages(parent, kHarnessPageRect);

    EXPECT_TRUE(host.Show(PageId::Macros));
    EXPECT_FALSE(host.Show(PageId::Support));
    EXPECT_TRUE(::IsWindowVisible(*host.Page(PageId::Macros)));
    EXPECT_FALSE(::IsWindowVisible(*host.Page(PageId::Buttons)));
    ASSERT_NE(host.Shown(), nullptr);
    EXPECT_EQ(host.Shown()->id, PageId::Macros);
    const PageRow& lighting = host.Rows()[1];
    ASSERT_TRUE(lighting.tabButton);
    EXPECT_EQ(host.RowOfTab(*lighting.tabButton), &lighting);
    EXPECT_EQ(host.RowOfTab(parent), nullptr);

    // Hook input goes to the shown page, and only when it takes it.
    host.RouteHookInput(65, 0);
    host.Show(PageId::Lighting);
    host.RouteHookInput(66, 0);
    PumpThroughPreTranslate();
    host.RefreshPages();
    host.DestroyPages();
    EXPECT_EQ(log, (std::vector<std::string>{
                       "macros shown", "lighting shown", "macros input 65", "buttons refresh",
                       "lighting refresh", "macros refresh", "buttons before destroy alive",
                       "lighting before destroy alive", "macros before destroy alive"}));
    EXPECT_EQ(host.Page(PageId::Buttons), nullptr);
    parent.DestroyWindow();
}

// Each tab is cut to its row's polygon of the layout, and the shown page's
// tab alone is marked.
TEST(CPageHost, MakesEachTabAtItsPlaceAndMarksTheShownOne)
{
    CTestParent parent;
    ASSERT_TRUE(parent.Create(958, 648));
    std::vector<std::string> log;
    CPageHost host;
    host.Add(PageId::Buttons, PageTab{"main.tab.buttons", "str_main", true, true},
             std::make_unique<CLoggingPage>(log, "buttons", false));
    host.Add(PageId::Support, PageTab{"main.tab.support", "str_about", true, false},
             std::make_unique<CLoggingPage>(log, "support", false));
    // A row whose place the layout does not hold gets no tab.
    host.Add(PageId::Statistics, PageTab{"main.tab.nowhere", "str_sts", true, false},
             std::make_unique<CLoggingPage>(log, "statistics", false));
    host.CreateTabs(parent);
    host.CreatePages(parent, kHarnessPageRect);

    const PageRow& buttons = host.Rows()[0];
    const PageRow& support = host.Rows()[1];
    ASSERT_TRUE(buttons.tabButton && support.tabButton);
    EXPECT_FALSE(host.Rows()[2].tabButton);
    const auto placeOf = [&parent](const CIrrButton& tab) {
        RECT rc = tab.GetWindowRect();
        ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rc), 2);
        return rc;
    };
    const RECT buttonsPlace = placeOf(*buttons.tabButton);
    EXPECT_EQ(buttonsPlace.left, geometry::kMainTabButtons[0].x);
    EXPECT_EQ(buttonsPlace.top, geometry::kMainTabButtons[0].y);
    const RECT supportPlace = placeOf(*support.tabButton);
    EXPECT_EQ(supportPlace.left, geometry::kMainTabSupport[0].x);
    EXPECT_EQ(supportPlace.right, geometry::kMainTabSupport[1].x);

    host.Show(PageId::Support);
    EXPECT_FALSE(buttons.tabButton->GetCheck());
    EXPECT_TRUE(support.tabButton->GetCheck());
    host.Show(PageId::Statistics);
    EXPECT_FALSE(support.tabButton->GetCheck());
    EXPECT_TRUE(::IsWindowVisible(*host.Page(PageId::Statistics)));
    host.DestroyPages();
    parent.DestroyWindow();
}

// The main window's table: every page, each tab at a place of the layout
// with a hint of its own.
TEST(CPageHost, TheMainTableGivesEveryPageATabAndAHint)
{
    CTestParent parent;
    ASSERT_TRUE(parent.Create(958, 648));
    StatisticsBook statistics;
    CPageHost host;
    AddMainPages(host, statistics);
    host.CreateTabs(parent);
    std::vector<std::string_view> hints;
    for (const PageRow& row : host.Rows()) {
        SCOPED_TRACE(row.tab.layoutId);
        EXPECT_TRUE(row.tabButton);
        EXPECT_TRUE(row.page);
        EXPECT_FALSE(row.tab.hintKey.empty());
        for (std::string_view other : hints)
            EXPECT_NE(other, row.tab.hintKey);
        hints.push_back(row.tab.hintKey);
    }
    EXPECT_EQ(host.Rows().size(), 5u);
    for (PageId id :
         {PageId::Buttons, PageId::Lighting, PageId::Statistics, PageId::Macros, PageId::Support})
        EXPECT_NE(host.Page(id), nullptr);
    parent.DestroyWindow();
}

// Only the first page is made before the window shows; the others come one
// at a tick of the build timer, or at once when first shown, each with what
// it missed: the settings and the creation hook.
TEST(CPageHost, BuildsTheFirstPageNowAndTheOthersLaterOrWhenFirstShown)
{
    CTestParent parent;
    ASSERT_TRUE(parent.Create(958, 648));
    std::vector<std::string> log;
    CPageHost host;
    AddLogging(host, log, PageId::Buttons, "main.tab.buttons", "buttons", true);
    AddLogging(host, log, PageId::Lighting, "main.tab.lighting", "lighting", false);
    AddLogging(host, log, PageId::Macros, "main.tab.macros", "macros", true);
    AddLogging(host, log, PageId::Statistics, "main.tab.statistics", "statistics", false);
    host.SetOnCreated([&log](PageId id, CSkinPage&) {
        log.push_back("created " + std::to_string(static_cast<int>(id)));
    });
    host.CreateFirstPage(parent, kHarnessPageRect, PageId::Buttons);
    ASSERT_NE(host.Created(PageId::Buttons), nullptr);
    EXPECT_EQ(host.Created(PageId::Lighting), nullptr);
    EXPECT_NE(host.Page(PageId::Lighting), nullptr);

    host.Show(PageId::Buttons);
    host.BuildRest();
    EXPECT_EQ(host.Created(PageId::Lighting), nullptr) << "nothing is built before a tick";

    // In row order, one page a tick.
    ASSERT_TRUE(host.OnTimer(CPageHost::kBuildTimer));
    ASSERT_NE(host.Created(PageId::Lighting), nullptr);
    EXPECT_EQ(host.Created(PageId::Macros), nullptr) << "one page a tick";
    EXPECT_FALSE(host.OnTimer(CPageHost::kBuildTimer + 1));

    // The user asks for the statistics page before its turn: it comes now,
    // and the timer passes it over.
    host.Show(PageId::Statistics);
    ASSERT_NE(host.Created(PageId::Statistics), nullptr);
    EXPECT_TRUE(::IsWindowVisible(*host.Page(PageId::Statistics)));
    host.OnTimer(CPageHost::kBuildTimer);
    ASSERT_NE(host.Created(PageId::Macros), nullptr);
    host.DestroyPages();
    EXPECT_EQ(log, (std::vector<std::string>{
                       "buttons shown", "lighting refresh", "created 1", "statistics refresh",
                       "created 2", "statistics shown", "macros refresh", "created 3",
                       "buttons before destroy alive", "lighting before destroy alive",
                       "macros before destroy alive", "statistics before destroy alive"}));
    parent.DestroyWindow();
}

TEST(CPageHost, BuildsAPageInPartsAStepEachAndAtOnceWhenNeeded)
{
    CTestParent parent;
    ASSERT_TRUE(parent.Create(958, 648));
    std::vector<std::string> log;
    CPageHost host;
    host.Add(PageId::Buttons, PageTab{"main.tab.buttons", "str_main", true, false},
             std::make_unique<CLoggingPage>(log, "buttons", false, 3));
    host.Add(PageId::Lighting, PageTab{"main.tab.lighting", "str_main", true, false},
             std::make_unique<CLoggingPage>(log, "lighting", false, 2));
    host.Add(PageId::Macros, PageTab{"main.tab.macros", "str_main", true, false},
             std::make_unique<CLoggingPage>(log, "macros", false, 2));
    host.SetOnCreated([&log](PageId id, CSkinPage&) {
        log.push_back("created " + std::to_string(static_cast<int>(id)));
    });

    // The first page: its window now, a part a step, and no page to the
    // others until the last part.
    host.CreateFirstPage(parent, kHarnessPageRect, PageId::Buttons);
    EXPECT_EQ(host.Created(PageId::Buttons), nullptr);
    EXPECT_TRUE(host.BuildNextPart(PageId::Buttons));
    EXPECT_TRUE(host.BuildNextPart(PageId::Buttons));
    EXPECT_EQ(host.Created(PageId::Buttons), nullptr);
    EXPECT_FALSE(host.BuildNextPart(PageId::Buttons));
    EXPECT_NE(host.Created(PageId::Buttons), nullptr);
    EXPECT_FALSE(host.BuildNextPart(PageId::Buttons));
    host.Show(PageId::Buttons);

    // The others: a window or a part a tick, then told the settings.
    host.BuildRest();
    host.OnTimer(CPageHost::kBuildTimer);
    EXPECT_EQ(host.Created(PageId::Lighting), nullptr);
    host.OnTimer(CPageHost::kBuildTimer);
    host.OnTimer(CPageHost::kBuildTimer);
    EXPECT_NE(host.Created(PageId::Lighting), nullptr);
    host.OnTimer(CPageHost::kBuildTimer);
    ASSERT_TRUE(::IsWindow(host.Page(PageId::Macros)->GetSafeHwnd()));
    // A page half built is not told the settings; shown, it is finished.
    host.RefreshPages();
    host.Show(PageId::Macros);
    EXPECT_NE(host.Created(PageId::Macros), nullptr);
    host.OnTimer(CPageHost::kBuildTimer);
    host.DestroyPages();
    EXPECT_EQ(log,
              (std::vector<std::string>{
                  "buttons part 1", "buttons part 2", "buttons part 3", "buttons shown",
                  "lighting part 1", "lighting part 2", "lighting refresh", "created 1",
                  "buttons refresh", "lighting refresh", "macros part 1", "macros part 2",
                  "macros refresh", "created 3", "macros shown", "buttons before destroy alive",
                  "lighting before destroy alive", "macros before destroy alive"}));
    parent.DestroyWindow();
}

// A page destroyed before it was ever created is only let go of.
TEST(CPageHost, TearsDownPagesNeverCreatedWithoutTouchingThem)
{
    CTestParent parent;
    ASSERT_TRUE(parent.Create(958, 648));
    std::vector<std::string> log;
    CPageHost host;
    AddLogging(host, log, PageId::Buttons, "main.tab.buttons", "buttons", true);
    AddLogging(host, log, PageId::Support, "main.tab.support", "support", false);
    host.CreateFirstPage(parent, kHarnessPageRect, PageId::Buttons);
    host.RefreshPages();
    host.DestroyPages();
    EXPECT_EQ(log, (std::vector<std::string>{"buttons refresh", "buttons before destroy alive"}));
    EXPECT_EQ(host.Page(PageId::Support), nullptr);
    parent.DestroyWindow();
}

// A panel open over the page captures the forwarded input; the page gets it
// again once the panel is gone.
class CTestPanel : public CSkinDialog {
public:
    CTestPanel() : CSkinDialog(IDD_INFO_DLG, L"Orvek_TestPanel", nullptr) {}
    std::vector<WPARAM> inputs;

protected:
    void OnHookInput(WPARAM wp, LPARAM) override { inputs.push_back(wp); }
};

TEST(CSkinPage, HookInputReachesTheCapturingPanelThroughThePage)
{
    PageHarness<CMainSetDlg> harness;
    harness.HookInput(0x41);
    EXPECT_EQ(harness.page.m_nLastInput, 0x41u);

    CTestPanel panel;
    ASSERT_TRUE(panel.Create(harness.page));
    harness.page.SetHookInputChild(&panel);
    harness.HookInput(0x42);
    EXPECT_EQ(panel.inputs, (std::vector<WPARAM>{0x42}));
    EXPECT_EQ(harness.page.m_nLastInput, 0x41u);

    // Closing the panel lets go of it: the page captures again.
    harness.page.CloseKeyPanel();
    PumpThroughPreTranslate();
    EXPECT_EQ(harness.page.HookInputChild(), nullptr);
    harness.HookInput(0x43);
    EXPECT_EQ(harness.page.m_nLastInput, 0x43u);
    panel.DestroyWindow();
}

TEST(CSupportDlg, ShowsTheFirmwareAndUtilityVersions)
{
    PageHarness<CSupportDlg> harness;
    const PagePicture unknown = harness.Picture();
    EXPECT_EQ(harness.page.FirmwareCaption(), L"Unknown");
    EXPECT_EQ(harness.page.UtilityCaption(), L"V 1.0.0");

    harness.page.SetFirmwareVersionText(L"25");
    EXPECT_EQ(harness.page.FirmwareCaption(), L"V 2.5");
    const PagePicture known = harness.Picture();
    // The firmware caption is drawn where its rectangle says, and nothing else moves.
    EXPECT_GT(known.Differences(unknown, CSupportDlg::kFirmwareCaptionRect), 20);
    EXPECT_EQ(known.Differences(unknown, CSupportDlg::kUtilityCaptionRect), 0);
    // The page picture lies under the captions.
    EXPECT_NE(known.At(5, 440), CLR_INVALID);
}

} // namespace
} // namespace k47
