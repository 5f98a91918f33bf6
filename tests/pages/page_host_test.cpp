// SPDX-License-Identifier: MIT
// The page host and the skinned page base on real windows, and the first page
// test on the harness.
#include "pages/common/page_host.h"

#include "pages/buttons/main_set_dlg.h"
#include "pages/page_harness.h"
#include "pages/support/support_dlg.h"
#include "resources/resource_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace k47 {
namespace {

// A page that writes what the host does with it into a shared log.
class CLoggingPage : public CSkinPage {
public:
    CLoggingPage(std::vector<std::string>& log, std::string name, bool takesInput)
        : CSkinPage(IDD_SUPPORT_DLG, L"Orvek_Test", L"support_normal.bmp"), m_log(log),
          m_name(std::move(name)), m_bTakesInput(takesInput)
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
    void OnHookInput(WPARAM wp, LPARAM) override
    {
        m_log.push_back(m_name + " input " + std::to_string(wp));
    }

private:
    std::vector<std::string>& m_log;
    std::string m_name;
    bool m_bTakesInput;
};

TEST(CPageHost, ShowsRefreshesRoutesAndTearsDownByItsRows)
{
    CTestParent parent;
    ASSERT_TRUE(parent.Create(958, 648));
    std::vector<std::string> log;
    CPageHost host;
    host.Add(PageId::Buttons, 0, true, true, std::make_unique<CLoggingPage>(log, "buttons", true));
    host.Add(PageId::Lighting, 1, true, true,
             std::make_unique<CLoggingPage>(log, "lighting", false));
    host.Add(PageId::Macros, 2, false, false, std::make_unique<CLoggingPage>(log, "macros", true));
    host.CreatePages(parent, kHarnessPageRect);

    host.Show(PageId::Macros);
    EXPECT_TRUE(::IsWindowVisible(*host.Page(PageId::Macros)));
    EXPECT_FALSE(::IsWindowVisible(*host.Page(PageId::Buttons)));
    ASSERT_NE(host.Shown(), nullptr);
    EXPECT_EQ(host.Shown()->tab, 2);
    EXPECT_EQ(host.RowOfTab(1)->id, PageId::Lighting);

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

// Only the first page is made before the window shows; the others come one
// at a tick of the build timer, or at once when first shown, each with what
// it missed: the settings, the creation hook and the messages kept for it.
TEST(CPageHost, BuildsTheFirstPageNowAndTheOthersLaterOrWhenFirstShown)
{
    CTestParent parent;
    ASSERT_TRUE(parent.Create(958, 648));
    std::vector<std::string> log;
    CPageHost host;
    host.Add(PageId::Buttons, 0, true, true, std::make_unique<CLoggingPage>(log, "buttons", true));
    host.Add(PageId::Lighting, 1, true, true,
             std::make_unique<CLoggingPage>(log, "lighting", false));
    host.Add(PageId::Macros, 2, false, false, std::make_unique<CLoggingPage>(log, "macros", true));
    host.Add(PageId::Statistics, 3, true, false,
             std::make_unique<CLoggingPage>(log, "statistics", false));
    host.SetOnCreated([&log](PageId id, CSkinPage&) {
        log.push_back("created " + std::to_string(static_cast<int>(id)));
    });
    host.CreateFirstPage(parent, kHarnessPageRect, PageId::Buttons);
    ASSERT_NE(host.Created(PageId::Buttons), nullptr);
    EXPECT_EQ(host.Created(PageId::Lighting), nullptr);
    EXPECT_NE(host.Page(PageId::Lighting), nullptr);

    // A message for a page not made yet waits for it; so does its order.
    host.PostToPage(PageId::Statistics, WM_HOOK_INPUT, 7, 0);
    host.PostToPage(PageId::Statistics, WM_HOOK_INPUT, 8, 0);
    host.Show(PageId::Buttons);
    host.BuildRest({PageId::Statistics, PageId::Macros, PageId::Lighting});
    EXPECT_EQ(host.Created(PageId::Statistics), nullptr) << "nothing is built before a tick";

    ASSERT_TRUE(host.OnTimer(CPageHost::kBuildTimer));
    ASSERT_NE(host.Created(PageId::Statistics), nullptr);
    EXPECT_EQ(host.Created(PageId::Macros), nullptr) << "one page a tick";
    EXPECT_FALSE(host.OnTimer(CPageHost::kBuildTimer + 1));

    // The user asks for the lighting page before its turn: it comes now, and
    // the timer passes it over.
    host.Show(PageId::Lighting);
    ASSERT_NE(host.Created(PageId::Lighting), nullptr);
    EXPECT_TRUE(::IsWindowVisible(*host.Page(PageId::Lighting)));
    host.OnTimer(CPageHost::kBuildTimer);
    ASSERT_NE(host.Created(PageId::Macros), nullptr);
    // The kept messages reach the statistics page once it is there, in order.
    PumpThroughPreTranslate();
    host.DestroyPages();
    EXPECT_EQ(log, (std::vector<std::string>{
                       "buttons shown", "statistics refresh", "created 2", "lighting refresh",
                       "created 1", "lighting shown", "macros refresh", "created 3",
                       "statistics input 7", "statistics input 8", "buttons before destroy alive",
                       "lighting before destroy alive", "macros before destroy alive",
                       "statistics before destroy alive"}));
    parent.DestroyWindow();
}

// A page destroyed before it was ever created is only let go of.
TEST(CPageHost, TearsDownPagesNeverCreatedWithoutTouchingThem)
{
    CTestParent parent;
    ASSERT_TRUE(parent.Create(958, 648));
    std::vector<std::string> log;
    CPageHost host;
    host.Add(PageId::Buttons, 0, true, true, std::make_unique<CLoggingPage>(log, "buttons", true));
    host.Add(PageId::Support, 4, true, false,
             std::make_unique<CLoggingPage>(log, "support", false));
    host.CreateFirstPage(parent, kHarnessPageRect, PageId::Buttons);
    host.PostToPage(PageId::Support, WM_HOOK_INPUT, 1, 0);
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
