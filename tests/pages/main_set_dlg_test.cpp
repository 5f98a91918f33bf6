// SPDX-License-Identifier: MIT
// The button page's performance controls, hover markers, hints, the menu
// library's entry points and keys on real windows, against g_Settings.
#include "pages/buttons/main_set_dlg.h"

#include "config/function_catalogue.h"
#include "config/seams.h"
#include "config/services.h"
#include "config/window_messages.h"
#include "fakes/recording_message_box.h"
#include "fakes/scoped_chinese_ui.h"
#include "framework/msg.h"
#include "pages/key_panel/setting_dlg.h"
#include "pages/model/button_assignment.h"
#include "pages/model/settings_hold.h"
#include "pages/page_harness.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace k47 {
namespace {

// The page, recording the keys and close requests that reach it.
class CRecordingMainSetDlg : public CMainSetDlg {
public:
    // Only the keys and close requests that get past PreTranslate and reach the window procedure
    // are recorded.
    std::vector<WPARAM> keys;
    int closes = 0;

protected:
    // Records first and then hands every message on unchanged, so the page behaves as it would
    // without recording.
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override
    {
        if (msg == WM_KEYDOWN || msg == WM_KEYUP)
            keys.push_back(wp);
        if (msg == WM_CLOSE)
            ++closes;
        return CMainSetDlg::WndProc(msg, wp, lp);
    }
};

// Counts calls to the fake destroy entry point; the menu test zeroes it after the page is built,
// so creation's calls are not counted.
int g_nDestroyCalls = 0;
int CountingDestroy()
{
    ++g_nDestroyCalls;
    return 0;
}
// A create entry point that makes no menu and returns 0.
int NoCreate(HWND, int, const POINT*, std::uint32_t, std::uint32_t, std::uint32_t,
             const wchar_t* const*, const MenuExItem*, int)
{
    return 0;
}

class MainSetDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Three DPI levels, 1000, 1500 and 2000, followed by four empty slots.
        const std::int32_t levels[kDpiLevelCount] = {1000, 1500, 2000, 0, 0, 0, 0};
        std::copy(std::begin(levels), std::end(levels), g_DpiLevels);
        g_ReportRate = 1;
        g_PointerSpeed = 10;
        g_PointerPrecision = 0;
        g_LiftOffHeight = 90;
        g_WheelScrollLines = 3;
        for (std::size_t i = 0; i < kButtonCount; ++i)
            g_ButtonSettings[i].nType = kDefaultButtonTypes[i];
        // Shows the settings and pumps, so the wheel box's own change report settles before the
        // test begins.
        Page().RefreshFromSettings();
        PumpThroughPreTranslate();
    }

    CRecordingMainSetDlg& Page() { return harness.page; }
    std::vector<std::int32_t> Levels()
    {
        return std::vector<std::int32_t>(std::begin(g_DpiLevels), std::end(g_DpiLevels));
    }
    // Reads the tick of each of the seven DPI boxes.
    std::vector<bool> DpiMarks()
    {
        std::vector<bool> marks;
        for (int b = 0; b < 7; ++b)
            marks.push_back(Page().DpiBox(b).GetCheck() != FALSE);
        return marks;
    }
    std::vector<bool> RateMarks()
    {
        return {Page().RateButton(0).GetCheck() != FALSE, Page().RateButton(1).GetCheck() != FALSE,
                Page().RateButton(2).GetCheck() != FALSE};
    }
    std::wstring BoxText() { return Page().WheelLinesBox().GetWindowText(); }

    PageHarness<CRecordingMainSetDlg> harness;
};

TEST_F(MainSetDlgTest, BuildsEveryControlAtItsRectangle)
{
    // Converts a control's screen rectangle into the page's client coordinates; a null source
    // window means screen coordinates.
    auto placed = [&](HWND control) {
        RECT rc{};
        ::GetWindowRect(control, &rc);
        ::MapWindowPoints(nullptr, Page(), reinterpret_cast<POINT*>(&rc), 2);
        return rc;
    };
    const RECT dpi0 = placed(Page().DpiBox(0));
    EXPECT_EQ(dpi0.left, 69);
    EXPECT_EQ(dpi0.bottom, 80);
    EXPECT_EQ(placed(Page().RateButton(2)).right, 261);
    EXPECT_EQ(placed(Page().Marker(6)).top, 186);
    EXPECT_EQ(placed(Page().PointerSpeedSlider()).left, 104);
    EXPECT_EQ(placed(Page().LiftOffSlider()).right, 624);
    EXPECT_EQ(placed(Page().WheelLinesBox()).left, 574);
    EXPECT_EQ(placed(Page().SpinDownButton()).top, 341);
    EXPECT_EQ(placed(Page().OneScreenChoice()).top, 361);
    EXPECT_EQ(placed(Page().Tab(6)).right, 692);
    EXPECT_EQ(::GetDlgCtrlID(Page().WheelLinesBox()), 2563);
    EXPECT_EQ(Page().closes, 0);
}

TEST_F(MainSetDlgTest, RefreshShowsThePerformanceSettings)
{
    // The levels 1000, 1500 and 2000 tick boxes 1, 3 and 5.
    EXPECT_EQ(DpiMarks(), (std::vector<bool>{false, true, false, true, false, true, false}));
    EXPECT_EQ(RateMarks(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Page().PointerSpeedSlider().GetPos(), 10);
    EXPECT_EQ(Page().LiftOffSlider().GetPos(), 90);
    EXPECT_EQ(BoxText(), L"3");
    EXPECT_TRUE(Page().LinesChoice().GetCheck());
    EXPECT_FALSE(Page().PrecisionBox().GetCheck());

    struct Case {
        std::int32_t rate;
        std::vector<bool> marks;
    };
    // Each rate button accepts two codes: 2 and 500 mark button 1, and 8 and 125 mark button 0. A
    // code it does not know, such as 7, marks none.
    for (const Case& c : {Case{2, {false, true, false}}, Case{500, {false, true, false}},
                          Case{8, {true, false, false}}, Case{125, {true, false, false}},
                          Case{7, {false, false, false}}}) {
        g_ReportRate = c.rate;
        Page().RefreshFromSettings();
        EXPECT_EQ(RateMarks(), c.marks) << c.rate;
    }
    g_PointerPrecision = 1;
    // 800 matches no box, so box 1 loses its tick while boxes 3 and 5 keep theirs.
    g_DpiLevels[0] = 800;
    Page().RefreshFromSettings();
    EXPECT_TRUE(Page().PrecisionBox().GetCheck());
    EXPECT_EQ(DpiMarks(), (std::vector<bool>{false, false, false, true, false, true, false}));
}

TEST_F(MainSetDlgTest, OneScreenRefreshShowsOneLineAndKeepsOneScreen)
{
    // -1 is the one-screen setting, the same value the one-screen choice writes in the spin test.
    g_WheelScrollLines = -1;
    Page().RefreshFromSettings();
    PumpThroughPreTranslate();
    EXPECT_EQ(BoxText(), L"1");
    EXPECT_EQ(Page().m_nWheelLines, 1u);
    EXPECT_TRUE(Page().OneScreenChoice().GetCheck());
    EXPECT_FALSE(Page().LinesChoice().GetCheck());
    EXPECT_FALSE(::IsWindowEnabled(Page().WheelLinesBox()));
    EXPECT_FALSE(::IsWindowEnabled(Page().SpinUpButton()));
    // The box's own change report does not undo the choice.
    EXPECT_EQ(g_WheelScrollLines, -1);
}

// The page built while the mouse is slow to open: the wheel box reports the
// "1" it is built with before the settings are first shown; that report, and
// anything else before the first refresh, leaves the settings alone.
TEST(MainSetDlgStartTest, ChangesBeforeTheFirstRefreshWriteNoSettings)
{
    // This test has no fixture, so it saves the whole settings image and restores it at the end.
    const SettingsImage saved = g_Settings;
    for (const std::int32_t lines : {7, -1}) {
        SCOPED_TRACE(lines);
        g_WheelScrollLines = lines;
        g_PointerSpeed = 12;
        {
            // Built without any refresh: the wheel box holds the "1" it was created with.
            PageHarness<CMainSetDlg> harness;
            EXPECT_EQ(harness.page.WheelLinesBox().GetWindowText(), L"1");
            // Before the first refresh, a slider move is ignored in both cases, leaving the
            // pointer speed and the wheel lines alone.
            harness.Post(WM_SLIDER_POS, 3, 2560);
            EXPECT_EQ(g_WheelScrollLines, lines);
            EXPECT_EQ(g_PointerSpeed, 12);

            harness.page.RefreshFromSettings();
            PumpThroughPreTranslate();
            // With 7 lines the box shows 7. With one screen (-1) it shows "1", and the setting
            // still stays -1.
            EXPECT_EQ(harness.page.WheelLinesBox().GetWindowText(), lines == 7 ? L"7" : L"1");
            EXPECT_EQ(g_WheelScrollLines, lines);
            // From now on a change is the user's.
            harness.Post(WM_SLIDER_POS, 3, 2560);
            EXPECT_EQ(g_PointerSpeed, 3);
        }
    }
    g_Settings = saved;
}

TEST_F(MainSetDlgTest, NothingWritesTheSettingsWhileATransferHoldsThem)
{
    const SettingsImage before = g_Settings;
    {
        // While the hold lives, box reports, slider moves and button commands all reach the page
        // but must leave g_Settings byte for byte as it was.
        TransferHold hold;
        // What reaches the page during the progress dialog's loop: the box's
        // report of a refresh, slider moves, commands.
        Page().WheelLinesBox().SetWindowText(L"12");
        harness.Post(WM_SLIDER_POS, 17, 2560);
        harness.Post(WM_SLIDER_POS, 100, 2562);
        // Sends BN_CLICKED with each control's handle in lParam, the way a button reports a click
        // to its parent, without toggling the control itself.
        for (HWND button :
             {Page().RateButton(0).GetSafeHwnd(), Page().DpiBox(0).GetSafeHwnd(),
              Page().PrecisionBox().GetSafeHwnd(), Page().OneScreenChoice().GetSafeHwnd(),
              Page().SpinUpButton().GetSafeHwnd()})
            Page().SendMessage(WM_COMMAND, MAKEWPARAM(0, BN_CLICKED),
                               reinterpret_cast<LPARAM>(button));
        PumpThroughPreTranslate();
        EXPECT_EQ(std::memcmp(&g_Settings, &before, sizeof(before)), 0);
    }
    // Once the hold ends, the same slider message writes the setting again.
    harness.Post(WM_SLIDER_POS, 17, 2560);
    EXPECT_EQ(g_PointerSpeed, 17);
}

TEST_F(MainSetDlgTest, DpiBoxesKeepOneToThreeLevels)
{
    // 1000, 1500, 2000 ticked: unticking two, then 500, 1250, 2000.
    harness.Click(Page().DpiBox(1));
    harness.Click(Page().DpiBox(3));
    EXPECT_EQ(Levels(), (std::vector<std::int32_t>{2000, 0, 0, 0, 0, 0, 0}));
    // 2000 is the last ticked level, so unticking it is refused and its box stays ticked.
    harness.Click(Page().DpiBox(5));
    EXPECT_EQ(Levels(), (std::vector<std::int32_t>{2000, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(Page().DpiBox(5).GetCheck());
    harness.Click(Page().DpiBox(0));
    harness.Click(Page().DpiBox(2));
    EXPECT_EQ(Levels(), (std::vector<std::int32_t>{500, 1250, 2000, 0, 0, 0, 0}));
    // A fourth tick is refused and the box is unticked again, so the levels stay at three.
    harness.Click(Page().DpiBox(6));
    EXPECT_FALSE(Page().DpiBox(6).GetCheck());
    EXPECT_EQ(Levels(), (std::vector<std::int32_t>{500, 1250, 2000, 0, 0, 0, 0}));
    // Unticking 1250 closes the gap: the levels stay in ascending order at the front, with zeros
    // after them.
    harness.Click(Page().DpiBox(2));
    EXPECT_EQ(Levels(), (std::vector<std::int32_t>{500, 2000, 0, 0, 0, 0, 0}));
}

TEST_F(MainSetDlgTest, ReportRatePrecisionAndSliders)
{
    const struct {
        int button;
        std::int32_t code;
    } rates[] = {{0, 8}, {1, 2}, {2, 1}};
    for (const auto& r : rates) {
        harness.Click(Page().RateButton(r.button));
        EXPECT_EQ(g_ReportRate, r.code);
        std::vector<bool> marks(3, false);
        marks[static_cast<std::size_t>(r.button)] = true;
        EXPECT_EQ(RateMarks(), marks);
    }
    harness.Click(Page().PrecisionBox());
    EXPECT_EQ(g_PointerPrecision, 1);
    EXPECT_TRUE(Page().PrecisionBox().GetCheck());
    harness.Click(Page().PrecisionBox());
    EXPECT_EQ(g_PointerPrecision, 0);

    // Slider 2560 sets the pointer speed and 2562 the lift-off height. The move on 2561 changes
    // neither.
    harness.Post(WM_SLIDER_POS, 17, 2560);
    harness.Post(WM_SLIDER_POS, 100, 2562);
    harness.Post(WM_SLIDER_POS, 5, 2561);
    EXPECT_EQ(g_PointerSpeed, 17);
    EXPECT_EQ(g_LiftOffHeight, 100);
}

TEST_F(MainSetDlgTest, WheelSpinsClampAndOneScreenKeepsTheLines)
{
    // Thirty clicks up from 3 stop at 30 rather than reaching 33.
    for (int i = 0; i < 30; ++i)
        harness.Click(Page().SpinUpButton());
    EXPECT_EQ(g_WheelScrollLines, 30);
    EXPECT_EQ(BoxText(), L"30");
    harness.Click(Page().SpinDownButton());
    EXPECT_EQ(g_WheelScrollLines, 29);
    // One screen writes -1 and disables the spin buttons. Going back to lines restores the 29 held
    // before.
    harness.Click(Page().OneScreenChoice());
    EXPECT_EQ(g_WheelScrollLines, -1);
    EXPECT_FALSE(::IsWindowEnabled(Page().SpinDownButton()));
    harness.Click(Page().LinesChoice());
    EXPECT_EQ(g_WheelScrollLines, 29);
    EXPECT_TRUE(::IsWindowEnabled(Page().WheelLinesBox()));
    // Thirty clicks down from 29 stop at 1.
    for (int i = 0; i < 30; ++i)
        harness.Click(Page().SpinDownButton());
    EXPECT_EQ(g_WheelScrollLines, 1);
    EXPECT_EQ(BoxText(), L"1");
}

TEST_F(MainSetDlgTest, AQuickSecondClickOnASpinButtonCounts)
{
    // Choosing lines first enables the spin buttons; the starting value is the 3 set in SetUp.
    harness.Click(Page().LinesChoice());
    const int before = g_WheelScrollLines;
    const HWND up = Page().SpinUpButton();
    harness.Click(up);
    // The second click of a fast pair arrives as a double click.
    ::PostMessageW(up, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(4, 4));
    ::PostMessageW(up, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
    PumpThroughPreTranslate();
    EXPECT_EQ(g_WheelScrollLines, before + 2);
}

TEST_F(MainSetDlgTest, AQuickSecondClickOnACheckBoxCounts)
{
    // Ticked and unticked again by a quick pair: the settings as before.
    harness.DoubleClick(Page().PrecisionBox());
    EXPECT_EQ(g_PointerPrecision, 0);
    EXPECT_FALSE(Page().PrecisionBox().GetCheck());
    harness.DoubleClick(Page().DpiBox(1));
    EXPECT_EQ(Levels(), (std::vector<std::int32_t>{1000, 1500, 2000, 0, 0, 0, 0}));
    EXPECT_EQ(DpiMarks(), (std::vector<bool>{false, true, false, true, false, true, false}));
    // A pair on another rate and on one screen: chosen, as by one click.
    harness.DoubleClick(Page().RateButton(0));
    EXPECT_EQ(g_ReportRate, 8);
    harness.DoubleClick(Page().OneScreenChoice());
    EXPECT_EQ(g_WheelScrollLines, -1);
}

TEST_F(MainSetDlgTest, TypedLinesReachTheSettingHeldToThirty)
{
    CBitmapEdit& box = Page().WheelLinesBox();
    // Selecting all text first makes the typed "45" replace the "3".
    box.SendMessage(EM_SETSEL, 0, -1);
    for (wchar_t c : std::wstring(L"45"))
        box.PostMessage(WM_CHAR, static_cast<WPARAM>(c), 1);
    PumpThroughPreTranslate();
    // 45 is held to 30 in the box, in m_nWheelLines and in the setting alike.
    EXPECT_EQ(BoxText(), L"30");
    EXPECT_EQ(Page().m_nWheelLines, 30u);
    EXPECT_EQ(g_WheelScrollLines, 30);
}

TEST_F(MainSetDlgTest, MarkersFollowThePointerOverTheMiddleOfTheTabs)
{
    // The ticks are the test's own: the page's timer would follow the real
    // pointer while the click below pumps messages.
    ::KillTimer(Page(), 17);
    // The point lies at the vertical middle of tab 2 and, below, at its horizontal middle.
    const RECT tab = Page().Tab(2).GetWindowRect();
    const int y = (tab.top + tab.bottom) / 2;
    // The second argument says whether the main window is in front; false freezes the markers.
    Page().TrackHover(POINT{(tab.left + tab.right) / 2, y}, true);
    EXPECT_TRUE(Page().Marker(2).GetCheck());
    EXPECT_FALSE(Page().Marker(1).GetCheck());
    // The slanted end does not count.
    Page().TrackHover(POINT{tab.left + 10, y}, true);
    EXPECT_FALSE(Page().Marker(2).GetCheck());
    // Nothing moves while the main window is behind another.
    Page().TrackHover(POINT{(tab.left + tab.right) / 2, y}, false);
    EXPECT_FALSE(Page().Marker(2).GetCheck());
    // A marker clicked toggles itself; the next tick puts it back.
    harness.Click(Page().Marker(4));
    EXPECT_TRUE(Page().Marker(4).GetCheck());
    // A tick with the pointer at the corner, over no tab, unticks the marker the click had ticked.
    Page().TrackHover(POINT{0, 0}, true);
    EXPECT_FALSE(Page().Marker(4).GetCheck());
}

TEST_F(MainSetDlgTest, HintsForTheControlsUnderThePointer)
{
    const struct {
        POINT at;
        std::vector<LPARAM> codes;
    } cases[] = {{{90, 72}, {11}},   {{200, 172}, {12}}, {{100, 210}, {13}},
                 {{500, 172}, {14}}, {{150, 310}, {15}}, {{450, 368}, {60}},
                 {{450, 338}, {16}}, {{244, 420}, {19}}, {{700, 40}, {}}};
    for (const auto& c : cases) {
        // Cleared for each point, so only that move's hints are counted.
        harness.parent.received.clear();
        harness.Post(WM_MOUSEMOVE, 0, LParamFromPoint(c.at));
        std::vector<LPARAM> codes;
        for (const auto& m : harness.parent.received) {
            if (m.msg == WM_SHOW_HINT) {
                codes.push_back(m.lp);
                // Every hint arrives with wParam 0.
                EXPECT_EQ(m.wp, 0u);
            }
        }
        EXPECT_EQ(codes, c.codes) << c.at.x << "," << c.at.y;
    }
}

TEST_F(MainSetDlgTest, SwallowsEnterEscapeAndSpace)
{
    for (WPARAM key : {WPARAM(VK_RETURN), WPARAM(VK_ESCAPE), WPARAM(VK_SPACE)}) {
        harness.Post(WM_KEYDOWN, key, 1);
        // 0xC0000001 is a key-up's usual lParam: a repeat count of 1, with the previous-state and
        // transition bits set.
        harness.Post(WM_KEYUP, key, 0xC0000001);
    }
    harness.Post(WM_KEYDOWN, 'A', 1);
    // Only 'A' reaches the window procedure. Enter, Escape and Space are taken before it, and the
    // page stays shown.
    EXPECT_EQ(Page().keys, (std::vector<WPARAM>{'A'}));
    EXPECT_TRUE(::IsWindowVisible(Page()));
}

TEST(MainSetDlgMenu, ClosesTheOutsideMenuOnPressesAndPicks)
{
    // The menu library's entry points: the first left null, a create that makes nothing, and a
    // destroy that counts.
    const MenuExEntryPoints counting{nullptr, &NoCreate, &CountingDestroy};
    PageHarness<CRecordingMainSetDlg> harness;
    // The page is destroyed and created again so that it is built with the substituted library.
    harness.page.DestroyWindow();
    harness.page.UseMenuLibrary(counting);
    ASSERT_TRUE(harness.page.CreatePage(harness.parent, kHarnessPageRect));
    PumpThroughPreTranslate();
    g_nDestroyCalls = 0;
    // The outside press, the pick and the press of the rate button's click each close the menu
    // once, giving three destroy calls. The page gets no close request.
    harness.Post(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(700, 40));
    harness.Post(WM_LBUTTONUP, 0, MAKELPARAM(700, 40));
    harness.Post(WM_MENUEX_PICK, 0, 3);
    harness.Click(harness.page.RateButton(0));
    EXPECT_EQ(g_nDestroyCalls, 3);
    EXPECT_EQ(harness.page.closes, 0);
}

TEST(MainSetDlgMenu, MissingEntryPointsCloseThePage)
{
    // With the destroy entry point null, the page sends itself one close request when created.
    const MenuExEntryPoints missing{nullptr, &NoCreate, nullptr};
    PageHarness<CRecordingMainSetDlg> harness;
    harness.page.DestroyWindow();
    harness.page.UseMenuLibrary(missing);
    ASSERT_TRUE(harness.page.CreatePage(harness.parent, kHarnessPageRect));
    PumpThroughPreTranslate();
    EXPECT_EQ(harness.page.closes, 1);
    // No call through the missing entry point on a press.
    harness.Post(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(700, 40));
}

// Runs a script once from inside the modal loop of the panel a tab opens.
class InPanelLoop {
public:
    // A thread timer with no window fires from whatever message loop runs on this thread,
    // including the modal loop of the panel a tab opens.
    explicit InPanelLoop(std::function<void()> script)
    {
        s_script = std::move(script);
        // The timer callback takes no context, so the script is held in a static member.
        m_nTimer = ::SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &InPanelLoop::Tick);
    }
    ~InPanelLoop()
    {
        ::KillTimer(nullptr, m_nTimer);
        s_script = nullptr;
    }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD)
    {
        ::KillTimer(nullptr, id);
        // std::exchange clears the script before it runs, so it runs at most once.
        if (auto script = std::exchange(s_script, nullptr))
            script();
    }
    static inline std::function<void()> s_script;
    UINT_PTR m_nTimer = 0;
};

// A panel answer the sub-pages never give: the sniper value 142, ended with OK.
TEST(MainSetDlgCommit, SniperValueRefusedOnTheWheelOnly)
{
    for (const bool chinese : {false, true}) {
        const test::ScopedChineseUI language(chinese ? 1 : 0);
        test::RecordingMessageBox messages;
        const ScopedSeam<IMessageBox> seam(&Seams::messages, &messages);
        Services services;
        PageHarness<CMainSetDlg> harness;
        harness.page.SetServices(&services);
        for (std::size_t i = 0; i < kButtonCount; ++i)
            g_ButtonSettings[i].nType = kDefaultButtonTypes[i];
        harness.page.RefreshFromSettings();
        struct Case {
            int button;
            std::int32_t type;
            bool refused;
        };
        // The panel's answer is result type c.type with value 142. Buttons 5 and 6 refuse it,
        // while button 2 stores 142 as its type.
        for (const Case& c : {Case{5, 0, true}, Case{6, 5, true}, Case{2, 0, false}}) {
            const std::size_t shown = messages.Boxes().size();
            // Runs inside the panel's modal loop: it sets the result and ends the panel with OK,
            // which returns control to the tab click.
            InPanelLoop inLoop([&] {
                CSettingDlg* panel = harness.page.m_pSettingDlg;
                ASSERT_NE(panel, nullptr);
                panel->m_nResultType = c.type;
                panel->m_nResultValue = 142;
                panel->EndDialog(IDOK);
            });
            harness.Click(harness.page.Tab(c.button));
            const std::int32_t type = g_ButtonSettings[c.button].nType;
            // A refusal shows one box in the current language with mode 0, leaves the button's
            // default type and unticks its tab.
            if (c.refused) {
                ASSERT_EQ(messages.Boxes().size(), shown + 1) << c.button;
                EXPECT_EQ(messages.Boxes().back().text, SniperRuleMessage(chinese));
                EXPECT_EQ(messages.Boxes().back().mode, 0);
                EXPECT_EQ(type, kDefaultButtonTypes[c.button]);
                EXPECT_FALSE(harness.page.Tab(c.button).GetCheck());
            } else {
                EXPECT_EQ(messages.Boxes().size(), shown) << c.button;
                EXPECT_EQ(type, 142);
                EXPECT_TRUE(harness.page.Tab(c.button).GetCheck());
            }
            // Whether the answer was refused or stored, the page is left editing no button.
            EXPECT_EQ(harness.page.m_nEditButton, -1);
        }
    }
}

} // namespace
} // namespace k47
