// SPDX-License-Identifier: MIT
// The key combination and game macro pages of the key setting panel, each
// on its own parent, fed as the panel feeds them.
#include "pages/key_panel/dlg_macro_set.h"
#include "pages/key_panel/dlg_single_combo.h"

#include "config/built_macro.h"
#include "config/macro_table.h"
#include "config/seams.h"
#include "fakes/memory_registry.h"
#include "fakes/scoped_chinese_ui.h"
#include "geometry/layout.h"
#include "pages/page_harness.h"

#include <gtest/gtest.h>

#include <cstring>

namespace k47 {
namespace {

// A sub-page created on a parent and shown, as the panel shows it.
template <typename Page> class SubPage {
public:
    SubPage()
    {
        // The parent has the page's 370 x 169 size, so the page placed at 0, 0 covers it exactly.
        EXPECT_TRUE(parent.Create(370, 169));
        EXPECT_TRUE(page.Create(parent));
        ::SetWindowPos(page, nullptr, 0, 0, 370, 169, SWP_NOZORDER | SWP_SHOWWINDOW);
        // Creation and showing messages are dispatched before the test reads the page.
        PumpThroughPreTranslate();
    }
    ~SubPage()
    {
        // The page goes before its parent; then the pump clears their destroy messages so none
        // reach the next test.
        page.DestroyWindow();
        parent.DestroyWindow();
        PumpThroughPreTranslate();
    }
    void Post(UINT msg, WPARAM wp = 0, LPARAM lp = 0)
    {
        // Posted rather than sent, so it goes through the queue; the pump right after dispatches
        // it before the test checks the page.
        page.PostMessage(msg, wp, lp);
        PumpThroughPreTranslate();
    }
    CTestParent parent;
    Page page;
};

void ClickWindow(HWND control)
{
    RECT rc{};
    ::GetClientRect(control, &rc);
    // The client centre, packed as x in the low word and y in the high word of lParam.
    const LPARAM at = MAKELPARAM(rc.right / 2, rc.bottom / 2);
    ::PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::PostMessageW(control, WM_LBUTTONUP, 0, at);
    PumpThroughPreTranslate();
}

// Posts down, up, double-click, up: the order the system sends for a double click on a class that
// takes them.
void DoubleClickWindow(HWND control)
{
    RECT rc{};
    ::GetClientRect(control, &rc);
    const LPARAM at = MAKELPARAM(rc.right / 2, rc.bottom / 2);
    ::PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::PostMessageW(control, WM_LBUTTONUP, 0, at);
    ::PostMessageW(control, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    ::PostMessageW(control, WM_LBUTTONUP, 0, at);
    PumpThroughPreTranslate();
}

KeyPanelResult ResultOf(const CDlgSingleCombo& page)
{
    KeyPanelResult result;
    page.GetResult(result);
    return result;
}

TEST(ComboPage, ForwardedKeysTickBoxesCaptureTheKeyAndShowItsName)
{
    SubPage<CDlgSingleCombo> s;
    EXPECT_EQ(s.page.GetWindowText(), L"Orvek_DlgSingleComb");
    constexpr RECT kName = geometry::ToRect<RECT>(geometry::kComboKeyName);
    const PagePicture empty(s.page);

    // Ctrl pressed, Enter pressed and released, Ctrl released.
    s.Post(WM_HOOK_INPUT, VK_LCONTROL, 0);
    // wParam names the key, and lParam 0 marks a press; 0x80 marks its release.
    s.Post(WM_HOOK_INPUT, VK_RETURN, 0);
    s.Post(WM_HOOK_INPUT, VK_RETURN, 0x80);
    s.Post(WM_HOOK_INPUT, VK_LCONTROL, 0x80);
    EXPECT_TRUE(s.page.Box(kBoxCtrl).GetCheck());
    for (std::size_t box : {kBoxAlt, kBoxShift, kBoxWin})
        EXPECT_FALSE(s.page.Box(box).GetCheck());
    EXPECT_EQ(ResultOf(s.page).m_nResultType, kResultTypeCombo);
    // (0x28 << 16) | (0x01 << 8) is 0x280100: the key byte is in bits 16..23, and the ticked Ctrl
    // box gives 0x01 in bits 8..15.
    EXPECT_EQ(ResultOf(s.page).m_nResultValue, (0x28 << 16) | (0x01 << 8));
    // The key's name is drawn in its field, blue.
    const PagePicture named(s.page);
    // More than 20 pixels of the name field changed once the name was drawn.
    EXPECT_GT(named.Differences(empty, kName), 20);
    bool blue = false;
    for (int x = kName.left; x < kName.right && !blue; ++x)
        for (int y = kName.top; y < kName.bottom && !blue; ++y) {
            const COLORREF c = named.At(x, y);
            // Blue enough means blue above 150 and red below 80.
            blue = GetBValue(c) > 150 && GetRValue(c) < 80;
        }
    EXPECT_TRUE(blue);

    // A click on a box toggles it like its key; Ctrl pressed again clears Ctrl.
    ClickWindow(s.page.Box(kBoxShift));
    EXPECT_TRUE(s.page.Box(kBoxShift).GetCheck());
    // Shift adds 0x02 to the box byte: 0x01 | 0x02 = 0x03.
    EXPECT_EQ(ResultOf(s.page).m_nResultValue, (0x28 << 16) | (0x03 << 8));
    s.Post(WM_HOOK_INPUT, VK_CONTROL, 1);
    EXPECT_FALSE(s.page.Box(kBoxCtrl).GetCheck());
    ClickWindow(s.page.Box(kBoxShift));
    EXPECT_FALSE(s.page.Box(kBoxShift).GetCheck());
    // With no box ticked, only the key byte is left: 0x280000.
    EXPECT_EQ(ResultOf(s.page).m_nResultValue, 0x28 << 16);
}

TEST(ComboPage, AQuickPairOfClicksOnABoxLeavesItAsItWas)
{
    SubPage<CDlgSingleCombo> s;
    s.Post(WM_HOOK_INPUT, VK_RETURN, 0);
    s.Post(WM_HOOK_INPUT, VK_RETURN, 0x80);
    for (std::size_t box : {kBoxCtrl, kBoxAlt, kBoxShift, kBoxWin}) {
        SCOPED_TRACE(box);
        ClickWindow(s.page.Box(box));
        // ASSERT stops here if a single click fails to tick, since the double-click check relies
        // on it.
        ASSERT_TRUE(s.page.Box(box).GetCheck());
        // Unticked and ticked again: the second click of the pair counts.
        DoubleClickWindow(s.page.Box(box));
        EXPECT_TRUE(s.page.Box(box).GetCheck());
        ClickWindow(s.page.Box(box));
        EXPECT_FALSE(s.page.Box(box).GetCheck());
    }
    // A quick pair on Ctrl leaves the combination without it.
    DoubleClickWindow(s.page.Box(kBoxCtrl));
    EXPECT_FALSE(s.page.Box(kBoxCtrl).GetCheck());
    EXPECT_EQ(ResultOf(s.page).m_nResultValue, 0x28 << 16);
}

TEST(ComboPage, ModifiersAloneGiveTheLastOnesUsage)
{
    SubPage<CDlgSingleCombo> s;
    s.Post(WM_HOOK_INPUT, VK_LSHIFT, 0);
    // 0xA0 is 0x20 with the release bit 0x80 set, so Alt is pressed and then released.
    s.Post(WM_HOOK_INPUT, VK_LMENU, 0x20);
    s.Post(WM_HOOK_INPUT, VK_LMENU, 0xA0);
    EXPECT_TRUE(s.page.Box(kBoxShift).GetCheck());
    EXPECT_TRUE(s.page.Box(kBoxAlt).GetCheck());
    // Both boxes are ticked, yet the box byte is 0; the key byte holds 0xE2 instead.
    EXPECT_EQ(ResultOf(s.page).m_nResultValue, 0xE2 << 16);
    const PagePicture shown(s.page);
    constexpr RECT kName = geometry::ToRect<RECT>(geometry::kComboKeyName);
    // No key: nothing in the name field.
    const COLORREF background = shown.At(kName.right - 2, kName.bottom - 2);
    // The pixel near the field's bottom-right corner stands for its background; every third pixel
    // along the middle row must match it.
    for (int x = kName.left; x < kName.right; x += 3)
        EXPECT_EQ(shown.At(x, (kName.top + kName.bottom) / 2), background);
}

class MacroPage : public ::testing::Test {
protected:
    // The table is global, so it is cleared both before and after each test.
    void SetUp() override { std::memset(g_MacroTable, 0, sizeof g_MacroTable); }
    void TearDown() override { std::memset(g_MacroTable, 0, sizeof g_MacroTable); }
    static void Slot(std::size_t slot, std::uint32_t size, std::uint32_t id, const wchar_t* name)
    {
        MacroRecord& r = g_MacroTable[slot];
        r.Size = size;
        r.Tag = kMacroTag;
        r.Id = id;
        // Copies at most kMacroNameUnits - 1 units; the cleared table leaves the last one zero as
        // terminator.
        for (std::size_t i = 0; name[i] && i + 1 < kMacroNameUnits; ++i)
            r.Name[i] = static_cast<char16_t>(name[i]);
    }
    static std::wstring Text(CListBoxEx& list, int i)
    {
        // LB_GETTEXT also writes a terminating null, which lands on the string's own terminator
        // slot.
        std::wstring text(static_cast<std::size_t>(list.SendMessage(LB_GETTEXTLEN, i)), L'\0');
        list.SendMessage(LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()));
        return text;
    }
    // The whole item data: a macro's Id has its game in the top byte.
    static std::uint32_t Data(CListBoxEx& list, int i)
    {
        return static_cast<std::uint32_t>(list.GetItemData(i));
    }
    static KeyPanelResult ResultOf(const CDlgMacroSet& page)
    {
        KeyPanelResult result;
        page.GetResult(result);
        return result;
    }
};

TEST_F(MacroPage, OpensOnTheUsersOwnMacrosWithTheLastSelected)
{
    // Own macros carry 0x15 in the top byte; 0x01 belongs to game 0, since game k shows top byte k
    // + 1.
    Slot(4, 112, 0x15000004, L"Own one");
    Slot(2, 108, 0x01000002, L"Battle");
    Slot(9, 0, 0x15000009, L"Deleted");
    // Size 0 and a cleared Tag mark slot 9 as deleted, so it is not listed.
    g_MacroTable[9].Tag = 0;
    Slot(7, 120, 0x15000007, L"Own two");
    for (int chinese : {0, 1}) {
        const test::ScopedChineseUI language(chinese);
        SubPage<CDlgMacroSet> s;
        EXPECT_EQ(s.page.GetWindowText(), L"Orvek_DlgMacroset");
        CListBoxEx& games = s.page.GameList();
        // There are 21 games, and each item's data is its own index.
        ASSERT_EQ(games.GetCount(), 21);
        EXPECT_EQ(games.GetDlgCtrlID(), 10001);
        EXPECT_EQ(s.page.MacroList().GetDlgCtrlID(), 10002);
        for (int k = 0; k < 21; ++k)
            EXPECT_EQ(Data(games, k), static_cast<std::uint32_t>(k));
        EXPECT_EQ(Text(games, 0), chinese ? L"战地 3" : L"Battlefield 3");
        // The page opens on the last game, index 20, whose macros have top byte 0x15.
        EXPECT_EQ(games.GetCurSel(), 20);
        EXPECT_EQ(s.page.ShownGame(), 20);
        CListBoxEx& macros = s.page.MacroList();
        ASSERT_EQ(macros.GetCount(), 2);
        EXPECT_EQ(Text(macros, 0), L"Own one");
        EXPECT_EQ(Text(macros, 1), L"Own two");
        // The last of the listed macros is selected, so the result is slot 7's Id.
        EXPECT_EQ(macros.GetCurSel(), 1);
        EXPECT_EQ(ResultOf(s.page).m_nResultType, kResultTypeMacro);
        EXPECT_EQ(ResultOf(s.page).m_nResultValue, 0x15000007);
    }
}

TEST_F(MacroPage, GameClicksRefillOnlyForAnotherGameUnderThePointer)
{
    Slot(0, 108, 0x15000000, L"Own");
    Slot(1, 108, 0x01000001, L"Battle one");
    Slot(3, 108, 0x01000003, L"Battle two");
    SubPage<CDlgMacroSet> s;
    CListBoxEx& games = s.page.GameList();
    CListBoxEx& macros = s.page.MacroList();

    // The selection moved to game 1 while the pointer rests on the shown game.
    games.SetCurSel(0);
    // wParam names the list by control id, and lParam names the item under the pointer; 20 is the
    // game already shown, so nothing is refilled though the selection is 0.
    s.Post(WM_LIST_ITEM_CLICK, 10001, 20);
    EXPECT_EQ(s.page.ShownGame(), 20);
    ASSERT_EQ(macros.GetCount(), 1);
    // A notification of the macro list changes nothing either.
    s.Post(WM_LIST_ITEM_CLICK, 10002, 0);
    EXPECT_EQ(macros.GetCount(), 1);

    // The pointer over game 1: its macros, the last selected.
    s.Post(WM_LIST_ITEM_CLICK, 10001, 0);
    EXPECT_EQ(s.page.ShownGame(), 0);
    ASSERT_EQ(macros.GetCount(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Data(macros, i) >> 24, 1u);
    // The last listed macro is selected: slot 3's Id.
    EXPECT_EQ(ResultOf(s.page).m_nResultValue, 0x01000003);

    // Clicking the shown game again does not refill: the user's choice stays.
    macros.SetCurSel(0);
    s.Post(WM_LIST_ITEM_CLICK, 10001, 0);
    EXPECT_EQ(macros.GetCurSel(), 0);
    // The result follows the user's selection, slot 1's Id.
    EXPECT_EQ(ResultOf(s.page).m_nResultValue, 0x01000001);

    // A game without macros: an empty list and nothing chosen.
    games.SetCurSel(5);
    s.Post(WM_LIST_ITEM_CLICK, 10001, 5);
    EXPECT_EQ(macros.GetCount(), 0);
    // With no macro listed, the result value is 0.
    EXPECT_EQ(ResultOf(s.page).m_nResultValue, 0);
}

std::vector<std::uint8_t> RegistryMacro(std::uint32_t id, const char16_t* name,
                                        std::size_t bytes = 108)
{
    // Value-initialised, so the name's unused units and its terminator stay zero.
    BuiltMacro m{};
    m.Size = static_cast<std::uint32_t>(bytes);
    m.Tag = kMacroTag;
    m.Id = id;
    std::char_traits<char16_t>::copy(m.Name, name, std::char_traits<char16_t>::length(name));
    // The buffer is bytes long and zero past the header; bytes must be at least sizeof(BuiltMacro)
    // for the memcpy.
    std::vector<std::uint8_t> data(bytes, 0);
    std::memcpy(data.data(), &m, sizeof m);
    return data;
}

TEST_F(MacroPage, RegistryRefillPutsMacroNamesInTheGameList)
{
    test::MemoryRegistry registry;
    // The page reads this in-memory registry until the seam goes out of scope.
    const ScopedSeam<IRegistry> seam(&Seams::registry, &registry);
    SubPage<CDlgMacroSet> s;
    // Without the key nothing changes.
    s.Post(WM_RELOAD_REGISTRY_MACROS);
    EXPECT_EQ(s.page.GameList().GetCount(), 21);

    const std::u16string key = u"Software\\ORVEK\\K47\\Macro\\";
    // Type 3 is REG_BINARY and 4 is REG_DWORD; the DWORD value is left out of the list.
    registry.Put(key + u"one", u"", 3, RegistryMacro(0x15000001, u"From the registry"));
    registry.Put(key + u"two", u"", 3, RegistryMacro(0x15000002, u"Large", 1500));
    registry.Put(key + u"three", u"", 4, RegistryMacro(0x15000003, u"Wrong type"));
    // The sent message returns 1 once the list was refilled.
    EXPECT_EQ(s.page.SendMessage(WM_RELOAD_REGISTRY_MACROS), 1);
    CListBoxEx& games = s.page.GameList();
    // The game list now holds the two binary macros' names, the 1500-byte one included, in place
    // of the games.
    ASSERT_EQ(games.GetCount(), 2);
    EXPECT_EQ(Text(games, 0), L"From the registry");
    EXPECT_EQ(Data(games, 0), 0x15000001u);
    EXPECT_EQ(Text(games, 1), L"Large");
    EXPECT_EQ(Data(games, 1), 0x15000002u);
    // Every registry key the page opened has been closed again.
    EXPECT_EQ(registry.OpenHandles(), 0u);
}

} // namespace
} // namespace k47
