// SPDX-License-Identifier: MIT
#include "pages/model/key_panel_result.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace k47 {
namespace {

// The button page reads the fields in this order; the sub-pages get the
// address of the index.
static_assert(offsetof(KeyPanelResult, m_nButton) == 0);
static_assert(offsetof(KeyPanelResult, m_nResultValue) == 4);
static_assert(offsetof(KeyPanelResult, m_nResultType) == 8);
static_assert(offsetof(KeyPanelResult, m_szResultText) == 12);
// The text field is 520 bytes, which is 260 UTF-16 units.
static_assert(sizeof(KeyPanelResult::m_szResultText) == 520);

TEST(KeyPanelResult, StartsAtZero)
{
    // Default construction zeroes every field, the whole text buffer included.
    const KeyPanelResult result;
    EXPECT_EQ(result.m_nButton, 0);
    EXPECT_EQ(result.m_nResultValue, 0);
    EXPECT_EQ(result.m_nResultType, 0);
    for (char16_t c : result.m_szResultText)
        EXPECT_EQ(c, 0);
}

TEST(SelectKeyPanelPage, TabsPagesAndSwitches)
{
    struct Case {
        int p;
        bool changesPages;
        KeyPanelPage shown;
        std::uint32_t keys;
    };
    const Case cases[] = {
        {1, true, KeyPanelPage::Combo, 0},   {2, true, KeyPanelPage::Combo, 1},
        {3, true, KeyPanelPage::Macro, 0},   {4, true, KeyPanelPage::Base, 0},
        {5, true, KeyPanelPage::Advance, 0}, {0, false, KeyPanelPage::None, 0},
        {6, false, KeyPanelPage::None, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        // Disable key is off and the current page is 4. Values 1 to 5 switch the shown page, 1 and
        // 2 both showing Combo with only 2 setting forwardKeys to 1. Values 0 and 6 leave the
        // pages alone, yet page still echoes p and the switches still change.
        const KeyPanelView view = SelectKeyPanelPage(false, 4, c.p);
        EXPECT_EQ(view.changesPages, c.changesPages);
        EXPECT_EQ(view.shown, c.shown);
        EXPECT_EQ(view.page, c.p);
        EXPECT_TRUE(view.changesSwitches);
        EXPECT_EQ(view.forwardKeys, c.keys);
        EXPECT_EQ(view.forwardMouse, 0u);
    }
}

TEST(SelectKeyPanelPage, DisableKeyHidesEverythingAndKeepsPageAndSwitches)
{
    for (int p = 1; p <= 5; ++p) {
        // With Disable key on, every p hides all pages, keeps the current page 3 and leaves the
        // switches alone.
        const KeyPanelView view = SelectKeyPanelPage(true, 3, p);
        EXPECT_TRUE(view.changesPages);
        EXPECT_EQ(view.shown, KeyPanelPage::None);
        EXPECT_EQ(view.page, 3);
        EXPECT_FALSE(view.changesSwitches);
    }
}

TEST(PickOkSource, FirstThatApplies)
{
    const KeyPanelPage pages[] = {KeyPanelPage::Combo, KeyPanelPage::Macro, KeyPanelPage::Base,
                                  KeyPanelPage::Advance, KeyPanelPage::None};
    const OkSource sources[] = {OkSource::Combo, OkSource::Macro, OkSource::Base, OkSource::Advance,
                                OkSource::Nothing};
    for (std::size_t i = 0; i < std::size(pages); ++i) {
        // Disable key wins over any page. Otherwise the shown page decides, and no page shown
        // gives Nothing.
        EXPECT_EQ(PickOkSource(true, pages[i]), OkSource::DisableKey);
        EXPECT_EQ(PickOkSource(false, pages[i]), sources[i]);
    }
}

TEST(KeyPanelResult, DisableRestoreAndEndCode)
{
    KeyPanelResult result;
    // A fresh result has value 0 and ends the panel with 2. Disabling sets value 7 and type 121,
    // which ends it with 1.
    EXPECT_EQ(PanelEndCode(result), 2);
    SetDisableKeyResult(result);
    EXPECT_EQ(result.m_nResultValue, 7);
    EXPECT_EQ(result.m_nResultType, 121);
    EXPECT_EQ(PanelEndCode(result), 1);

    // These are the default values for button indexes 0 to 6, which Restore hands back as a type-0
    // result.
    const std::int32_t defaults[] = {1, 4, 2, 8, 16, 11, 22};
    for (int button = 0; button < 7; ++button) {
        KeyPanelResult restore;
        restore.m_nButton = button;
        SetRestoreResult(restore);
        EXPECT_EQ(restore.m_nResultValue, defaults[button]);
        EXPECT_EQ(restore.m_nResultType, 0);
    }
    // An index outside the seven chooses nothing, so the panel cancels.
    for (int button : {-1, 7}) {
        KeyPanelResult restore;
        restore.m_nButton = button;
        SetRestoreResult(restore);
        EXPECT_EQ(PanelEndCode(restore), 2);
    }
}

TEST(CentrePanel, IntegerDivisionOnTheParentsRectangle)
{
    // The third and fourth arguments act as the parent's width and height. The left edge is 100 +
    // (958 - 412) / 2 = 100 + 273. The top edge is 50 + (648 - 297) / 2 = 50 + 175, with the half
    // dropped.
    const PanelOrigin a = CentrePanel(100, 50, 958, 648, 412, 297);
    EXPECT_EQ(a.left, 100 + 273);
    EXPECT_EQ(a.top, 50 + 175);
    // A parent smaller than the panel: the panel overhangs it evenly.
    const PanelOrigin b = CentrePanel(0, 0, 200, 100, 413, 297);
    // Here -213 / 2 truncates toward zero to -106, and (100 - 297) / 2 = -197 / 2 gives -98.
    EXPECT_EQ(b.left, -106);
    EXPECT_EQ(b.top, -98);
}

TEST(KeyPanelTexts, ChineseAndOther)
{
    EXPECT_EQ(PanelTitle(true), u"按键设定面板");
    EXPECT_EQ(PanelTitle(false), u"Key setting panel");
    EXPECT_EQ(CurrentFunctionLine(false, u"Back"), u"Current function: Back");
    EXPECT_EQ(CurrentFunctionLine(true, u"后退"), u"当前功能: 后退");
    EXPECT_EQ(DisableKeyLabel(true), u"禁用按键");
    EXPECT_EQ(DisableKeyLabel(false), u"Disable key");
    EXPECT_EQ(OkCaptionText(true), u"确定");
    EXPECT_EQ(RestoreCaption(false), u"Restore");
    EXPECT_EQ(RestoreCaption(true), u"恢复默认");
    EXPECT_EQ(TabCaption(0, false), u"Singlecomb");
    EXPECT_EQ(TabCaption(1, false), u"Macro Set");
    EXPECT_EQ(TabCaption(2, true), u"基本功能");
    EXPECT_EQ(TabCaption(3, true), u"高级功能");
    // Index 4 is past the four tabs and gets an empty caption.
    EXPECT_EQ(TabCaption(4, true), u"");
}

} // namespace
} // namespace k47
