// SPDX-License-Identifier: MIT
// The key setting panel, run modally as the button page runs it, driven from
// inside its own message loop; its basic and advanced pages; and the button
// page's tabs that open it.
#include "pages/key_panel/setting_dlg.h"

#include "config/button_setting.h"
#include "config/function_catalogue.h"
#include "config/hook_switches.h"
#include "fakes/scoped_chinese_ui.h"
#include "pages/buttons/main_set_dlg.h"
#include "pages/key_panel/dlg_advance.h"
#include "pages/key_panel/dlg_base.h"
#include "pages/key_panel/dlg_macro_set.h"
#include "pages/key_panel/dlg_single_combo.h"
#include "pages/key_panel/path_chooser.h"
#include "pages/model/button_assignment.h"
#include "pages/page_harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace k47 {
namespace {

// Runs script once from inside the next modal loop of this thread.
class ScriptInLoop {
public:
    // The script goes in a static because a thread timer's callback gets no context pointer; a
    // null-window timer fires only when some message loop on this thread dispatches its WM_TIMER,
    // which here is the panel's modal loop.
    explicit ScriptInLoop(std::function<void()> script)
    {
        s_script = std::move(script);
        s_ran = false;
        m_nTimer = ::SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &ScriptInLoop::Tick);
    }
    // Killing the timer and dropping the script keeps a later loop from running a lambda whose
    // captured locals are already gone.
    ~ScriptInLoop()
    {
        ::KillTimer(nullptr, m_nTimer);
        s_script = nullptr;
    }
    static bool Ran() { return s_ran; }

private:
    // The timer is killed first and s_ran is checked, so the script runs at most once even if
    // another WM_TIMER is queued or the script's own pumping re-enters this callback.
    static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD)
    {
        ::KillTimer(nullptr, id);
        if (s_ran || !s_script)
            return;
        s_ran = true;
        s_script();
    }
    // One static slot is shared, so only one ScriptInLoop may be alive at a time; a second
    // constructor would replace the first script.
    static inline std::function<void()> s_script;
    static inline bool s_ran = false;
    UINT_PTR m_nTimer = 0;
};

// A down/up pair is posted at the centre of the client area (a 120 by 30 control is hit at 60,15)
// and pumped through the program's pre-translate path, so the click is fully handled before this
// returns.
void ClickWindow(HWND control)
{
    RECT rc{};
    ::GetClientRect(control, &rc);
    const LPARAM at = MAKELPARAM(rc.right / 2, rc.bottom / 2);
    ::PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::PostMessageW(control, WM_LBUTTONUP, 0, at);
    PumpThroughPreTranslate();
}

// The messages follow the order Windows gives a double click: down, up, double-click, up, all at
// the control's centre.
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

// Counts the commands the dialog handling sends to a window while it lives:
// OK, Cancel and button clicks.
class CommandWatch {
public:
    // A WH_CALLWNDPROC hook on this thread sees messages sent to its windows; statics hold the
    // target and count because the hook procedure has no context, so only one watch may be alive
    // at a time.
    explicit CommandWatch(HWND target)
    {
        s_target = target;
        s_seen = 0;
        m_hook = ::SetWindowsHookExW(WH_CALLWNDPROC, &CommandWatch::Hook, nullptr,
                                     ::GetCurrentThreadId());
    }
    ~CommandWatch() { ::UnhookWindowsHookEx(m_hook); }
    CommandWatch(const CommandWatch&) = delete;
    CommandWatch& operator=(const CommandWatch&) = delete;
    static int Seen() { return s_seen; }

private:
    // Posted messages never reach this hook, only sent ones; CallNextHookEx is always called so
    // other hooks in the chain still see every message.
    static LRESULT CALLBACK Hook(int code, WPARAM wp, LPARAM lp)
    {
        const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lp);
        if (code == HC_ACTION && sent->hwnd == s_target && sent->message == WM_COMMAND)
            ++s_seen;
        return ::CallNextHookEx(nullptr, code, wp, lp);
    }
    static inline HWND s_target = nullptr;
    static inline int s_seen = 0;
    HHOOK m_hook = nullptr;
};

// Shown reads only the window's own WS_VISIBLE bit, unlike IsWindowVisible, which also needs every
// parent to be visible.
bool Shown(HWND wnd)
{
    return (::GetWindowLongPtrW(wnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

// Answers the choosers with the next scripted path, or cancels.
class CScriptedChooser : public IPathChooser {
public:
    // Every request is recorded before it is answered; an empty answer means cancel, returning
    // false and leaving path untouched.
    bool Choose(HWND owner, const AdvancedChooser& chooser, std::wstring& path) override
    {
        asked.push_back(&chooser);
        owners.push_back(owner);
        if (answer.empty())
            return false;
        path = answer;
        return true;
    }
    std::wstring answer;
    std::vector<const AdvancedChooser*> asked;
    std::vector<HWND> owners;
};

class KeyPanel : public ::testing::Test {
protected:
    // The scripted chooser replaces whatever SetPathChooser held, and that earlier chooser is kept
    // so the destructor can put it back; forwarding is switched off so each test starts with both
    // switches clear.
    KeyPanel() : m_previous(SetPathChooser(&chooser))
    {
        EXPECT_TRUE(parent.Create(958, 648));
        StopForwarding();
    }
    // The chooser is restored first, then the parent is destroyed and its messages pumped, and the
    // switches are cleared again so a failed test cannot leave forwarding on for the next one.
    ~KeyPanel() override
    {
        SetPathChooser(m_previous);
        parent.DestroyWindow();
        PumpThroughPreTranslate();
        StopForwarding();
    }
    // Runs a panel for button over the parent with script inside its loop.
    INT_PTR Run(CSettingDlg& panel, int button, const std::function<void()>& script)
    {
        // m_nButton must be set before Run, because the panel reads it while it builds its pages.
        panel.m_nButton = button;
        // The timer has to exist before panel.Run so that it fires inside that modal loop; it is
        // killed when this function returns.
        ScriptInLoop inLoop(script);
        const INT_PTR end = panel.Run();
        // If the panel ended before its loop dispatched the timer, the script never ran and its
        // expectations were never checked.
        EXPECT_TRUE(ScriptInLoop::Ran());
        // Every way out leaves the hooks' switches off.
        EXPECT_FALSE(ForwardsKeys());
        EXPECT_FALSE(ForwardsMouse());
        return end;
    }

    CTestParent parent;
    CScriptedChooser chooser;

private:
    IPathChooser* m_previous;
};

TEST_F(KeyPanel, OpensOnTheKeyCombinationPageWithKeysForwarded)
{
    const test::ScopedChineseUI english(0);
    CSettingDlg panel(parent);
    const INT_PTR end = Run(panel, 1, [&] {
        EXPECT_EQ(panel.GetWindowText(), L"OrvekK46Setting");
        // The size of its picture, centred on the parent's window rectangle.
        RECT rc{};
        ::GetWindowRect(panel, &rc);
        EXPECT_EQ(rc.right - rc.left, 413);
        EXPECT_EQ(rc.bottom - rc.top, 297);
        // The panel is centred on a parent whose rectangle starts at 10,10: left 10 + (958 − 413)
        // / 2 = 282 and top 10 + (648 − 297) / 2 = 185, with integer division.
        EXPECT_EQ(rc.left, 10 + (958 - 413) / 2);
        EXPECT_EQ(rc.top, 10 + (648 - 297) / 2);

        // m_nPage is 2 for the first tab; the tab test below shows it is always the tab index plus
        // 2.
        EXPECT_EQ(panel.m_nPage, 2);
        EXPECT_TRUE(ForwardsKeys());
        EXPECT_FALSE(ForwardsMouse());
        EXPECT_TRUE(panel.Tab(0).GetCheck());
        for (int i = 1; i < 4; ++i)
            EXPECT_FALSE(panel.Tab(i).GetCheck());
        EXPECT_TRUE(Shown(panel.ComboPage()));
        EXPECT_FALSE(Shown(panel.MacroPage()));
        EXPECT_FALSE(Shown(panel.BasePage()));
        EXPECT_FALSE(Shown(panel.AdvancePage()));
        // Forwarded input goes to the combination page only while it is the one shown.
        EXPECT_EQ(panel.HookInputChild(), &panel.ComboPage());

        // Four sub-pages with their texts, all in the sub-page area.
        const std::pair<CSkinDialog*, const wchar_t*> pages[] = {
            {&panel.BasePage(), L"Orvek_DlgBase"},
            {&panel.AdvancePage(), L"Orvek_DlgAdvance"},
            {&panel.MacroPage(), L"Orvek_DlgMacroset"},
            {&panel.ComboPage(), L"Orvek_DlgSingleComb"}};
        // All four sub-pages share the rectangle 21,74 to 391,243 in panel client coordinates, so
        // showing one means hiding the other three.
        for (const auto& [page, text] : pages) {
            EXPECT_EQ(page->GetWindowText(), text);
            RECT at{};
            ::GetWindowRect(*page, &at);
            ::MapWindowPoints(nullptr, panel, reinterpret_cast<POINT*>(&at), 2);
            EXPECT_EQ(at.left, 21);
            EXPECT_EQ(at.top, 74);
            EXPECT_EQ(at.right, 391);
            EXPECT_EQ(at.bottom, 243);
        }
        EXPECT_EQ(panel.OkButton().Caption(), L"OK");
        EXPECT_EQ(panel.RestoreButton().Caption(), L"Restore");
        EXPECT_EQ(panel.Tab(0).Caption(), L"Singlecomb");
        EXPECT_EQ(panel.Tab(3).Caption(), L"Advanced");
        EXPECT_TRUE(panel.CloseButton().Caption().empty());
        EXPECT_TRUE(panel.DisableBox().Caption().empty());

        // Nothing ends from the keyboard: Enter, Escape and Space, at the
        // panel, at a list and at the focused OK button, make no OK, Cancel
        // or click of the dialog handling (its OK and Cancel do nothing, so
        // only the commands show that a key got through).
        const CommandWatch watch(panel);
        ::SetFocus(panel.OkButton());
        // Three targets by three keys makes eighteen down/up pairs, all posted before a single
        // pump.
        for (HWND target : {HWND(panel), HWND(panel.BasePage().List()), HWND(panel.OkButton())}) {
            for (WPARAM key : {VK_RETURN, VK_ESCAPE, VK_SPACE}) {
                ::PostMessageW(target, WM_KEYDOWN, key, 0);
                ::PostMessageW(target, WM_KEYUP, key, 0);
            }
        }
        PumpThroughPreTranslate();
        // The watch counts WM_COMMAND sent to the panel, so zero means none of the keys turned
        // into OK, Cancel or a button click.
        EXPECT_EQ(CommandWatch::Seen(), 0);
        EXPECT_TRUE(::IsWindowVisible(panel));
        // The close button ends the loop with IDCANCEL and leaves m_nResultValue at 0, as checked
        // below.
        ClickWindow(panel.CloseButton());
    });
    EXPECT_EQ(end, IDCANCEL);
    EXPECT_EQ(panel.m_nResultValue, 0);
}

TEST_F(KeyPanel, ChineseCaptions)
{
    const test::ScopedChineseUI chinese(1);
    CSettingDlg panel(parent);
    // Button 0 is used here; which button it is does not change any caption.
    Run(panel, 0, [&] {
        EXPECT_EQ(panel.OkButton().Caption(), L"确定");
        EXPECT_EQ(panel.RestoreButton().Caption(), L"恢复默认");
        const wchar_t* tabs[] = {L"组合键", L"宏设置", L"基本功能", L"高级功能"};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(panel.Tab(i).Caption(), tabs[i]);
        EXPECT_EQ(panel.AdvancePage().Browse(2).Caption(), L"浏览");
        ::PostMessageW(panel, WM_CLOSE, 0, 0);
        PumpThroughPreTranslate();
    });
}

TEST_F(KeyPanel, TabsShowOnePageAndForwardKeysOnTheFirstOnly)
{
    CSettingDlg panel(parent);
    Run(panel, 2, [&] {
        struct Step {
            int tab;
            KeyPanelPage shown;
            bool keys;
        };
        // Each step clicks one tab and gives the page that must be shown alone and whether keys
        // must be forwarded; only tab 0 forwards them.
        const Step steps[] = {{1, KeyPanelPage::Macro, false},
                              {2, KeyPanelPage::Base, false},
                              {3, KeyPanelPage::Advance, false},
                              {0, KeyPanelPage::Combo, true}};
        for (const Step& s : steps) {
            SCOPED_TRACE(s.tab);
            ClickWindow(panel.Tab(s.tab));
            EXPECT_EQ(panel.ShownPage(), s.shown);
            EXPECT_EQ(panel.m_nPage, s.tab + 2);
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(panel.Tab(i).GetCheck() != FALSE, i == s.tab);
            const CSkinDialog* pages[] = {&panel.ComboPage(), &panel.MacroPage(), &panel.BasePage(),
                                          &panel.AdvancePage()};
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(Shown(*pages[i]), i == s.tab);
            EXPECT_EQ(ForwardsKeys(), s.keys);
            // The hook input child follows the forwarding switch: the combination page on tab 0,
            // null on every other tab.
            EXPECT_EQ(panel.HookInputChild(), s.tab == 0 ? &panel.ComboPage() : nullptr);
        }
        ClickWindow(panel.CloseButton());
    });
}

// The sub-pages after the first come one a posted message each; a tab
// clicked before its page is there makes it at once, and the later messages
// make only the pages still missing.
TEST_F(KeyPanel, ATabClickedBeforeItsSubPageIsMadeMakesAndShowsIt)
{
    CSettingDlg panel(parent);
    panel.m_nButton = 2;
    // CreateModeless builds the panel without its own loop, so the posted messages that make the
    // later sub-pages stay queued and can be counted.
    ASSERT_TRUE(panel.CreateModeless());
    // Sub-pages are the children with the standard dialog class "#32770"; the buttons and tabs
    // have other classes, so they are not counted.
    const auto subPages = [&] {
        int count = 0;
        for (HWND child = ::GetWindow(panel, GW_CHILD); child;
             child = ::GetWindow(child, GW_HWNDNEXT)) {
            wchar_t name[16]{};
            ::GetClassNameW(child, name, 16);
            count += std::wstring(name) == L"#32770";
        }
        return count;
    };
    // Only the first sub-page is made at creation.
    EXPECT_EQ(subPages(), 1);
    // Sent, not posted: the click comes before the panel's own messages.
    const HWND advancedTab = panel.Tab(3);
    ::SendMessageW(advancedTab, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    ::SendMessageW(advancedTab, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
    // The click made the advanced page at once, so two pages exist while the other two are still
    // waiting in the queue.
    EXPECT_EQ(subPages(), 2);
    EXPECT_EQ(panel.ShownPage(), KeyPanelPage::Advance);
    PumpThroughPreTranslate();
    // The queued messages then make only the two still missing: four pages, not five.
    EXPECT_EQ(subPages(), 4);
    const CSkinDialog* pages[] = {&panel.ComboPage(), &panel.MacroPage(), &panel.BasePage(),
                                  &panel.AdvancePage()};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Shown(*pages[i]), i == 3);
    // Counting again after the checks shows no page was made twice.
    EXPECT_EQ(subPages(), 4);
    // With no modal loop the panel is destroyed here, then its messages pumped and forwarding
    // cleared, as Run's teardown would.
    panel.DestroyWindow();
    PumpThroughPreTranslate();
    StopForwarding();
}

TEST_F(KeyPanel, DisableKeyHidesEveryPageAndYields7With121)
{
    CSettingDlg panel(parent);
    const INT_PTR end = Run(panel, 2, [&] {
        // Tab 2 is the basic page, so m_nPage is 4 before the box is ticked.
        ClickWindow(panel.Tab(2));
        ClickWindow(panel.DisableBox());
        EXPECT_TRUE(panel.DisableBox().GetCheck());
        EXPECT_EQ(panel.ShownPage(), KeyPanelPage::None);
        for (int i = 0; i < 4; ++i)
            EXPECT_FALSE(panel.Tab(i).GetCheck());
        EXPECT_FALSE(Shown(panel.BasePage()));
        // Ticking the box hides every page but keeps m_nPage at the tab last chosen.
        EXPECT_EQ(panel.m_nPage, 4);
        // A tab does nothing while the box is ticked.
        ClickWindow(panel.Tab(3));
        EXPECT_EQ(panel.ShownPage(), KeyPanelPage::None);

        // Cleared: the key combination page again, keys not yet forwarded.
        ClickWindow(panel.DisableBox());
        EXPECT_EQ(panel.ShownPage(), KeyPanelPage::Combo);
        EXPECT_TRUE(panel.Tab(0).GetCheck());
        EXPECT_FALSE(ForwardsKeys());
        // Clearing the box sets m_nPage to 1 and shows the combination page without forwarding;
        // only a click on tab 0 then turns forwarding on.
        EXPECT_EQ(panel.m_nPage, 1);
        ClickWindow(panel.Tab(0));
        EXPECT_TRUE(ForwardsKeys());

        ClickWindow(panel.DisableBox());
        // The switches stay as they were while the box hides the pages.
        EXPECT_TRUE(ForwardsKeys());
        // OK with the box ticked gives value 7 and type 121, whichever page was last shown.
        ClickWindow(panel.OkButton());
    });
    EXPECT_EQ(end, IDOK);
    EXPECT_EQ(panel.m_nResultValue, 7);
    EXPECT_EQ(panel.m_nResultType, 121);
}

TEST_F(KeyPanel, RestoreYieldsTheButtonsDefaultType)
{
    // The default types are indexed by button; buttons 0, 4 and 6 expect 1, 16 and 22.
    const std::int32_t defaults[] = {1, 4, 2, 8, 16, 11, 22};
    for (int button : {0, 4, 6}) {
        SCOPED_TRACE(button);
        CSettingDlg panel(parent);
        const INT_PTR end = Run(panel, button, [&] {
            // Restore is clicked on the macro tab: it ends the panel with IDOK and the button's
            // default, with result type 0.
            ClickWindow(panel.Tab(1));
            ClickWindow(panel.RestoreButton());
        });
        EXPECT_EQ(end, IDOK);
        EXPECT_EQ(panel.m_nResultValue, defaults[button]);
        EXPECT_EQ(panel.m_nResultType, 0);
    }
}

TEST_F(KeyPanel, BasicPageAnswersWithTheSelectedEntry)
{
    const test::ScopedChineseUI english(0);
    struct Case {
        int select; // -2: leave the selection made at initialisation
        INT_PTR end;
        std::int32_t value;
    };
    // -2 keeps the initial selection, index 32 "Mute", giving 39; index 18 "Mouse Left Button"
    // gives 1; index 1 gives 65; -1 clears the selection, so OK cancels with value 0.
    const Case cases[] = {{-2, IDOK, 39}, {18, IDOK, 1}, {1, IDOK, 65}, {-1, IDCANCEL, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.select);
        CSettingDlg panel(parent);
        const INT_PTR end = Run(panel, 2, [&] {
            ClickWindow(panel.Tab(2));
            CListBoxEx& list = panel.BasePage().List();
            // For button 2 the list has 33 entries and starts with the last one, index 32,
            // selected.
            EXPECT_EQ(list.GetCount(), 33);
            EXPECT_EQ(list.GetCurSel(), 32);
            wchar_t text[64] = {};
            ::SendMessageW(list, LB_GETTEXT, 32, reinterpret_cast<LPARAM>(text));
            EXPECT_STREQ(text, L"Mute");
            ::SendMessageW(list, LB_GETTEXT, 18, reinterpret_cast<LPARAM>(text));
            EXPECT_STREQ(text, L"Mouse Left Button");
            // SetCurSel(-1) removes the selection, which is what makes the last case cancel.
            if (c.select != -2)
                list.SetCurSel(c.select);
            ClickWindow(panel.OkButton());
        });
        EXPECT_EQ(end, c.end);
        EXPECT_EQ(panel.m_nResultValue, c.value);
        EXPECT_EQ(panel.m_nResultType, 0);
    }
}

TEST_F(KeyPanel, AdvancedRowWithAChosenPathYieldsItsActionWord)
{
    CSettingDlg panel(parent);
    const INT_PTR end = Run(panel, 3, [&] {
        ClickWindow(panel.Tab(3));
        CDlgAdvance& page = panel.AdvancePage();
        // Each advanced row carries its own action word; row 1's word, 0xD30006, is the result
        // value expected at the end.
        EXPECT_EQ(page.Choice(1).Value(), 0xD30006);
        EXPECT_EQ(page.Choice(0).Value(), 0xC30006);

        chooser.answer = L"C:\\Games\\launch.exe";
        ClickWindow(page.Browse(1));
        ASSERT_EQ(chooser.asked.size(), 1u);
        // The addresses are compared, so the request must use row 1's entry in kAdvancedRows
        // itself, not a copy.
        EXPECT_EQ(chooser.asked[0], &kAdvancedRows[1].chooser);
        // The panel owns the chooser, so it takes no input meanwhile.
        EXPECT_EQ(chooser.owners[0], panel.GetSafeHwnd());
        EXPECT_TRUE(page.Choice(1).GetCheck());
        EXPECT_EQ(page.PathField(1).Caption(), L"C:\\Games\\launch.exe");
        // The path field's check is not set; the row's Choice box is the only thing marked.
        EXPECT_FALSE(page.PathField(1).GetCheck());

        // A cancelled chooser leaves the path; the row stays ticked.
        chooser.answer.clear();
        ClickWindow(page.Browse(1));
        EXPECT_EQ(page.PathField(1).Caption(), L"C:\\Games\\launch.exe");
        EXPECT_TRUE(page.Choice(1).GetCheck());

        // A single click on a path field chooses nothing.
        ClickWindow(page.PathField(2));
        // Two requests: the chosen path and the cancelled one; the single click on row 2's field
        // added none.
        EXPECT_EQ(chooser.asked.size(), 2u);
        EXPECT_TRUE(page.Choice(1).GetCheck());
        ClickWindow(panel.OkButton());
    });
    EXPECT_EQ(end, IDOK);
    EXPECT_EQ(panel.m_nResultValue, 0xD30006);
    // An advanced row answers with type 19, and its path is copied into m_szResultText.
    EXPECT_EQ(panel.m_nResultType, 19);
    EXPECT_EQ(std::wstring(reinterpret_cast<const wchar_t*>(panel.m_szResultText)),
              L"C:\\Games\\launch.exe");
}

TEST_F(KeyPanel, AdvancedRowWithoutAPathCancels)
{
    CSettingDlg panel(parent);
    const INT_PTR end = Run(panel, 0, [&] {
        ClickWindow(panel.Tab(3));
        CDlgAdvance& page = panel.AdvancePage();
        chooser.answer = L"C:\\Windows\\Media\\ding.wav";
        ClickWindow(page.Browse(0));
        // Row 2 ticked after row 0 got a path: nothing unless row 2 has one.
        ClickWindow(page.Choice(2));
        EXPECT_TRUE(page.Choice(2).GetCheck());
        EXPECT_FALSE(page.Choice(0).GetCheck());
        ClickWindow(panel.OkButton());
    });
    EXPECT_EQ(end, IDCANCEL);
    EXPECT_EQ(panel.m_nResultValue, 0);
}

TEST_F(KeyPanel, AQuickPairOnTheDisableBoxIsTwoClicks)
{
    CSettingDlg panel(parent);
    Run(panel, 4, [&] {
        ClickWindow(panel.Tab(2));
        // The double click counts as two toggles, so an unticked box ends unticked and, after the
        // next click, a ticked box ends ticked.
        DoubleClickWindow(panel.DisableBox());
        EXPECT_FALSE(panel.DisableBox().GetCheck());
        ClickWindow(panel.DisableBox());
        EXPECT_TRUE(panel.DisableBox().GetCheck());
        DoubleClickWindow(panel.DisableBox());
        EXPECT_TRUE(panel.DisableBox().GetCheck());
        ::PostMessageW(panel, WM_CLOSE, 0, 0);
        PumpThroughPreTranslate();
    });
}

TEST_F(KeyPanel, DoubleClickOnAnEmptyPathFieldOpensItsChooser)
{
    CSettingDlg panel(parent);
    const INT_PTR end = Run(panel, 0, [&] {
        ClickWindow(panel.Tab(3));
        CDlgAdvance& page = panel.AdvancePage();
        chooser.answer = L"D:\\Music";
        // Row 3's field is empty, so a double click opens its folder chooser, ticks the row and
        // shows the chosen folder.
        DoubleClickWindow(page.PathField(3));
        ASSERT_EQ(chooser.asked.size(), 1u);
        EXPECT_EQ(chooser.asked[0]->kind, ChooserKind::Folder);
        EXPECT_TRUE(page.Choice(3).GetCheck());
        EXPECT_EQ(page.PathField(3).Caption(), L"D:\\Music");
        ClickWindow(panel.OkButton());
    });
    EXPECT_EQ(end, IDOK);
    EXPECT_EQ(panel.m_nResultValue, 0xF00006);
    EXPECT_EQ(panel.m_nResultType, 19);
}

TEST_F(KeyPanel, EmptySubPagesAndTheCloseRequestCancel)
{
    // With nothing entered, OK on the combination or the macro page cancels.
    for (int tab : {0, 1}) {
        CSettingDlg panel(parent);
        const INT_PTR end = Run(panel, 1, [&] {
            ClickWindow(panel.Tab(tab));
            ClickWindow(panel.OkButton());
        });
        EXPECT_EQ(end, IDCANCEL);
    }
    CSettingDlg panel(parent);
    const INT_PTR end = Run(panel, 1, [&] {
        // Button 1 opens on the combination page, so keys are forwarded until the sent WM_CLOSE
        // ends the panel with IDCANCEL.
        EXPECT_TRUE(ForwardsKeys());
        ::SendMessageW(panel, WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(end, IDCANCEL);
}

TEST_F(KeyPanel, KeysReachTheCombinationPageOnlyWhileItsTabIsTicked)
{
    CSettingDlg panel(parent);
    const INT_PTR end = Run(panel, 4, [&] {
        // On the macro tab the keys go nowhere.
        ClickWindow(panel.Tab(1));
        ::PostMessageW(panel, WM_HOOK_INPUT, 'B', 0);
        PumpThroughPreTranslate();
        ClickWindow(panel.Tab(0));
        EXPECT_EQ(panel.ComboPage().Combination().key, 0u);
        // Control and A each come with flags 0 and then 0x80, nested as Control, A, A, Control;
        // the pair gives the result value 0x040100.
        for (const auto& [key, flags] : {std::pair<WPARAM, LPARAM>{VK_LCONTROL, 0},
                                         {'A', 0},
                                         {'A', 0x80},
                                         {VK_LCONTROL, 0x80}})
            ::PostMessageW(panel, WM_HOOK_INPUT, key, flags);
        PumpThroughPreTranslate();
        ClickWindow(panel.OkButton());
    });
    EXPECT_EQ(end, IDOK);
    // The panel returns the button it was opened for unchanged alongside its result.
    EXPECT_EQ(panel.m_nButton, 4);
    EXPECT_EQ(panel.m_nResultType, kResultTypeCombo);
    EXPECT_EQ(panel.m_nResultValue, 0x040100);
}

TEST_F(KeyPanel, ButtonPageTabOpensThePanelAndCommitsTheChoice)
{
    const test::ScopedChineseUI english(0);
    PageHarness<CMainSetDlg> harness;
    // Every button is reset to its default type and name so the button page starts from known
    // settings; button 2's is "Menu".
    for (std::size_t i = 0; i < kButtonCount; ++i) {
        g_ButtonSettings[i].nType = kDefaultButtonTypes[i];
        CopyToField(GetFunctionName(kDefaultButtonTypes[i]), g_ButtonSettings[i].szName,
                    kButtonNameUnits);
    }
    harness.page.RefreshFromSettings();
    EXPECT_FALSE(harness.page.Tab(2).GetCheck());

    // The script runs inside the panel's loop, which the tab click below opens.
    ScriptInLoop inLoop([&] {
        CSettingDlg* panel = harness.page.m_pSettingDlg;
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(harness.page.m_nEditButton, 2);
        EXPECT_EQ(panel->m_nButton, 2);
        EXPECT_EQ(panel->m_strCurrentFunction, L"Menu");
        // Forwarded input reaches the panel through the page.
        EXPECT_EQ(harness.page.HookInputChild(), panel);
        ClickWindow(panel->Tab(2));
        panel->BasePage().List().SetCurSel(1);
        ClickWindow(panel->OkButton());
    });
    // harness.Click returns only after the panel's modal loop has ended and the page has committed
    // the choice.
    harness.Click(harness.page.Tab(2));
    EXPECT_TRUE(ScriptInLoop::Ran());
    // Index 1 of the basic list gives type 65, and the page writes that function's name, "Copy",
    // into the button's setting.
    EXPECT_EQ(g_ButtonSettings[2].nType, 65);
    EXPECT_EQ(FieldText(g_ButtonSettings[2].szName, kButtonNameUnits), u"Copy");
    EXPECT_TRUE(harness.page.Tab(2).GetCheck());
    // Once the panel has closed, the page drops its pointer, resets the edited button to -1 and
    // stops routing forwarded input.
    EXPECT_EQ(harness.page.m_pSettingDlg, nullptr);
    EXPECT_EQ(harness.page.m_nEditButton, -1);
    EXPECT_EQ(harness.page.HookInputChild(), nullptr);
    // The tab that opened the panel must not still hold the mouse capture after the panel has
    // closed.
    EXPECT_NE(::GetCapture(), harness.page.Tab(2).GetSafeHwnd());
}

} // namespace
} // namespace k47
