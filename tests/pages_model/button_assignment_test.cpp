// SPDX-License-Identifier: MIT
#include "pages/model/button_assignment.h"

#include "config/combo_text.h"
#include "config/function_catalogue.h"
#include "config/macro_table.h"

#include "fakes/scoped_chinese_ui.h"

#include <gtest/gtest.h>

#include <cstring>

namespace k47 {
namespace {

// This fixture holds one ButtonSetting per button, zeroed and then set to its default type. It
// also holds a macro-id list indexed by button, and ApplyPanelChoice writes into both.
class ButtonAssignment : public ::testing::Test {
protected:
    ButtonAssignment()
    {
        std::memset(records, 0, sizeof(records));
        for (std::size_t i = 0; i < kButtonCount; ++i)
            records[i].nType = kDefaultButtonTypes[i];
    }
    // Builds a panel result as a sub-page hands it back. The text is copied into the fixed field,
    // at most kButtonPathUnits units.
    static KeyPanelResult Result(std::int32_t type, std::int32_t value, const Text& text = {})
    {
        KeyPanelResult r;
        r.m_nResultType = type;
        r.m_nResultValue = value;
        CopyToField(text, r.m_szResultText, kButtonPathUnits);
        return r;
    }
    ButtonSetting records[kButtonCount];
    std::uint32_t macroIds[kButtonCount] = {};
};

TEST_F(ButtonAssignment, ClickRule)
{
    struct Case {
        const char* what;
        std::int32_t clickButton; // the only Click button, -1 for none
        int button;
        KeyPanelResult result;
        CommitVerdict verdict;
    };
    const Case cases[] = {
        {"other function on the only Click button", 0, 0, Result(0, 65),
         CommitVerdict::ClickRuleRefused},
        {"combination on it", 0, 0, Result(5, 0x00060100), CommitVerdict::ClickRuleRefused},
        {"Disable key on it", 0, 0, Result(121, 7), CommitVerdict::ClickRuleRefused},
        {"Click again", 0, 0, Result(0, 1), CommitVerdict::Apply},
        {"Restore on the left button (Click)", 0, 0, Result(0, 1), CommitVerdict::Apply},
        {"Restore on the forward button, its only Click", 3, 3, Result(0, 8),
         CommitVerdict::ClickRuleRefused},
        {"another button while left keeps Click", 0, 2, Result(0, 65), CommitVerdict::Apply},
        {"no Click anywhere: anything else refused", -1, 2, Result(0, 65),
         CommitVerdict::ClickRuleRefused},
        {"no Click anywhere: Click accepted", -1, 2, Result(0, 1), CommitVerdict::Apply},
        {"value 142 on wheel forward", 0, 5, Result(0, 142), CommitVerdict::SniperRuleRefused},
        {"value 142 on wheel backward, any type", 0, 6, Result(5, 142),
         CommitVerdict::SniperRuleRefused},
        {"value 142 on a side button", 0, 4, Result(0, 142), CommitVerdict::Apply},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the defaults with every Click (type 1) turned into 65, so only
        // clickButton holds Click. Without this reset, one case's setup would carry into the next.
        for (std::size_t i = 0; i < kButtonCount; ++i)
            records[i].nType = kDefaultButtonTypes[i] == 1 ? 65 : kDefaultButtonTypes[i];
        if (c.clickButton >= 0)
            records[c.clickButton].nType = 1;
        // Per the cases, a choice is refused under the click rule when it would take Click off the
        // last button holding it, or leave no button with Click. A type-0 result whose value is 1
        // keeps Click. Value 142 is refused on buttons 5 and 6 whatever the type, yet applied on
        // button 4.
        EXPECT_EQ(CheckPanelChoice(records, c.button, c.result), c.verdict);
    }
    EXPECT_EQ(ClickRuleMessage(false), u"At least one button must be configured as 'Left click'!");
    EXPECT_EQ(ClickRuleMessage(true), u"请保留至少一个键为\"单击\"功能!");
    EXPECT_EQ(SniperRuleMessage(false), u"This key can not use the sniper function!");
    EXPECT_EQ(SniperRuleMessage(true), u"此按键不可使用狙击功能!");
}

TEST_F(ButtonAssignment, AppliesEachResultType)
{
    // Forces the English UI for this test's scope, so the names written into the records are the
    // English ones.
    const test::ScopedChineseUI english(0);
    ApplyPanelChoice(records, macroIds, 2, Result(0, 65));
    EXPECT_EQ(records[2].nType, 65);
    EXPECT_EQ(FieldText(records[2].szName, kButtonNameUnits), u"Copy");
    // A button whose type now differs from its default counts as ticked.
    EXPECT_TRUE(ButtonTabTicked(records, 2));

    // A combination keeps its code in dwComboCode, and its name is the combo's display text.
    ApplyPanelChoice(records, macroIds, 4, Result(5, 0x00060100));
    EXPECT_EQ(records[4].nType, 5);
    EXPECT_EQ(records[4].dwComboCode, 0x00060100u);
    EXPECT_EQ(FieldText(records[4].szName, kButtonNameUnits), GetComboText(0x00060100));

    // Type 19 keeps the value in dwAction. The text goes both into szTarget and into the shown
    // name.
    ApplyPanelChoice(records, macroIds, 3, Result(19, 0xD30006, u"C:\\Tools\\run.exe"));
    EXPECT_EQ(records[3].nType, 19);
    EXPECT_EQ(records[3].dwAction, 0xD30006u);
    EXPECT_EQ(FieldText(records[3].szTarget, kButtonPathUnits), u"C:\\Tools\\run.exe");
    EXPECT_EQ(FieldText(records[3].szName, kButtonNameUnits), u"C:\\Tools\\run.exe");

    ApplyPanelChoice(records, macroIds, 1, Result(121, 7));
    EXPECT_EQ(records[1].nType, 121);
    EXPECT_EQ(FieldText(records[1].szName, kButtonNameUnits), GetFunctionName(121));

    // Restore on the middle button: its default again, the tab unticked.
    ApplyPanelChoice(records, macroIds, 1, Result(0, 4));
    // Restore arrives as type 0 with the button's default value, here 4 for button 1. The tab
    // therefore falls back to unticked.
    EXPECT_EQ(records[1].nType, 4);
    EXPECT_FALSE(ButtonTabTicked(records, 1));
}

TEST_F(ButtonAssignment, MacroIdInBothPlacesAndLaterOnlyTheListCleared)
{
    // g_MacroTable is global, so slot 0 is saved here and put back at the end, keeping other tests
    // unaffected.
    MacroRecord saved = g_MacroTable[0];
    g_MacroTable[0] = MacroRecord{};
    g_MacroTable[0].Size = 108;
    g_MacroTable[0].Id = 0x05000123;
    CopyToField(u"Combo burst", g_MacroTable[0].Name, kMacroNameUnits);

    // Type 6 stores the id both in the record and in the list. It takes the name from the table
    // slot holding that id.
    ApplyPanelChoice(records, macroIds, 4, Result(6, 0x05000123));
    EXPECT_EQ(records[4].nType, 6);
    EXPECT_EQ(records[4].nMacroId, 0x05000123u);
    EXPECT_EQ(macroIds[4], 0x05000123u);
    EXPECT_EQ(FieldText(records[4].szName, kButtonNameUnits), u"Combo burst");

    // Assigning a basic function afterwards zeroes only the list entry; the record keeps its old
    // nMacroId.
    ApplyPanelChoice(records, macroIds, 4, Result(0, 39));
    EXPECT_EQ(macroIds[4], 0u);
    EXPECT_EQ(records[4].nMacroId, 0x05000123u);
    g_MacroTable[0] = saved;
}

} // namespace
} // namespace k47
