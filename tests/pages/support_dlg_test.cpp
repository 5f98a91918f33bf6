// SPDX-License-Identifier: MIT
// The support page on real windows: its six buttons, hints, captions and
// the restore-defaults question; the worker that keeps the thread answering
// while a download runs.
#include "pages/support/support_dlg.h"

#include "config/seams.h"
#include "config/services.h"
#include "fakes/recording_message_box.h"
#include "fakes/scoped_chinese_ui.h"
#include "pages/page_harness.h"
#include "pages/support/off_thread_call.h"
#include "platform/win32/kernel_handle.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace k47 {
namespace {

class SupportPageTest : public testing::Test {
protected:
    SupportPageTest()
    {
        harness.page.SetServices(&services);
        harness.parent.received.clear();
    }
    std::vector<LPARAM> Posted(UINT msg) const
    {
        std::vector<LPARAM> out;
        for (const auto& p : harness.parent.received)
            if (p.msg == msg)
                out.push_back(p.lp);
        return out;
    }

    test::RecordingMessageBox messages;
    ScopedSeam<IMessageBox> messagesSeam{&Seams::messages, &messages};
    Services services;
    PageHarness<CSupportDlg> harness;
};

TEST_F(SupportPageTest, SixOwnerDrawnButtonsAtTheirRectangles)
{
    for (const SupportButtonRow& row : kSupportButtons) {
        const HWND button = harness.page.Button(row.button);
        ASSERT_TRUE(::IsWindow(button));
        RECT rc{};
        ::GetWindowRect(button, &rc);
        ::MapWindowPoints(nullptr, harness.page, reinterpret_cast<POINT*>(&rc), 2);
        EXPECT_EQ(rc.left, row.rect.left);
        EXPECT_EQ(rc.top, row.rect.top);
        EXPECT_EQ(rc.right, row.rect.right);
        EXPECT_EQ(rc.bottom, row.rect.bottom);
        const LONG style = ::GetWindowLongW(button, GWL_STYLE);
        EXPECT_EQ(style & (WS_CHILD | WS_VISIBLE), WS_CHILD | WS_VISIBLE);
        EXPECT_EQ(style & BS_TYPEMASK, BS_OWNERDRAW);
        EXPECT_EQ(::GetDlgCtrlID(button), 0);
        EXPECT_EQ(::GetWindowTextLengthW(button), 0);
    }
}

TEST_F(SupportPageTest, KeepsOnlyItsNormalPictureOnceTheFacesAreCut)
{
    CSupportDlg& page = harness.page;
    EXPECT_TRUE(page.NormalPicture());
    EXPECT_FALSE(page.HoldsFacePictures());
    // Asked for later, the hover picture is there again, the page's size.
    const SIZE size = BitmapSize(page.OverPicture());
    EXPECT_EQ(size.cx, page.PictureSize().cx);
    EXPECT_EQ(size.cy, page.PictureSize().cy);
    page.ReleaseFacePictures();
    EXPECT_FALSE(page.HoldsFacePictures());
}

TEST_F(SupportPageTest, PointerMovesAskForTheButtonsHints)
{
    for (const POINT pt : {POINT{150, 280}, POINT{404, 263}, POINT{826, 293}, POINT{800, 400},
                           POINT{180, 400}, POINT{300, 400}, POINT{600, 200}})
        harness.Post(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(Posted(WM_SHOW_HINT), (std::vector<LPARAM>{48, 48, 49, 50, 51, 52}));

    // Over a button the button passes the move on.
    const HWND web = harness.page.Button(SupportButton::WebSite);
    ::PostMessageW(web, WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
    PumpThroughPreTranslate();
    EXPECT_EQ(Posted(WM_SHOW_HINT).back(), 49);
}

TEST_F(SupportPageTest, RestoreDefaultsOnlyAfterOK)
{
    const HWND restore = harness.page.Button(SupportButton::RestoreDefaults);
    messages.Answer(2);
    {
        test::ScopedChineseUI english(0);
        harness.Click(restore);
    }
    EXPECT_TRUE(Posted(WM_RESTORE_DEFAULTS).empty());
    {
        test::ScopedChineseUI chinese(1);
        messages.Answer(1);
        harness.Click(restore);
    }
    EXPECT_EQ(Posted(WM_RESTORE_DEFAULTS), (std::vector<LPARAM>{0}));
    ASSERT_EQ(messages.Boxes().size(), 2u);
    EXPECT_EQ(messages.Boxes()[0].text, u"Do you want to restore the default setting?");
    EXPECT_EQ(messages.Boxes()[0].mode, 1);
    EXPECT_EQ(messages.Boxes()[1].text, u"确定要恢复默认设置?");
}

TEST_F(SupportPageTest, CaptionsInTheirColour)
{
    harness.page.SetFirmwareVersionText(L"7");
    EXPECT_EQ(harness.page.FirmwareCaption(), L"V 7.0");
    harness.page.SetFirmwareVersionText(L"123");
    EXPECT_EQ(harness.page.FirmwareCaption(), L"V 1.2");
    const PagePicture picture = harness.Picture();
    // Somewhere in each caption's first line the text's own colour shows.
    for (const RECT& rc : {CSupportDlg::kFirmwareCaptionRect, CSupportDlg::kUtilityCaptionRect}) {
        bool found = false;
        for (int y = rc.top; y < rc.top + 24 && !found; ++y)
            for (int x = rc.left; x < rc.left + 80 && !found; ++x)
                found = picture.At(x, y) == RGB(0xC1, 0xD2, 0xEE);
        EXPECT_TRUE(found) << rc.left;
    }
}

// What the timer saw while the call ran.
HANDLE g_hTicked = nullptr;
HWND g_hDisabled = nullptr;
BOOL g_bEnabledDuring = TRUE;

void CALLBACK OnTick(HWND, UINT, UINT_PTR, DWORD)
{
    g_bEnabledDuring = ::IsWindowEnabled(g_hDisabled);
    ::SetEvent(g_hTicked);
}

// The thread keeps dispatching while the call runs: the call ends only once
// a timer, which fires only through a pumping loop, has ticked.
TEST(RunOffThread, PumpsWhileTheCallRunsWithTheWindowDisabled)
{
    CTestParent window;
    ASSERT_TRUE(window.Create());
    CHandle ticked(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    g_hTicked = ticked.Get();
    g_hDisabled = window;
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 10, OnTick);
    const HANDLE event = ticked.Get();
    const auto stop = std::make_shared<COffThreadStop>();
    const bool result = RunOffThread(window, stop, OnStop::Leave, [event] {
        return ::WaitForSingleObject(event, 10000) == WAIT_OBJECT_0;
    });
    ::KillTimer(nullptr, timer);
    EXPECT_TRUE(result);
    EXPECT_FALSE(g_bEnabledDuring);
    EXPECT_TRUE(::IsWindowEnabled(window));
    EXPECT_FALSE(RunOffThread(window, stop, OnStop::Leave, [] { return false; }));
    window.DestroyWindow();
}

// A stop ends the wait at once while the call still blocks (a download
// waiting on the network): by the owner, by a WM_QUIT that comes meanwhile
// (posted again for the loop that ends the program), or for every owner at
// the end of the session. The stop's hook runs, and later calls do not start.
TEST(RunOffThread, AStopEndsTheWaitWhileTheCallStillBlocks)
{
    enum class Way { Owner, Quit, Everyone };
    for (Way way : {Way::Owner, Way::Quit, Way::Everyone}) {
        SCOPED_TRACE(static_cast<int>(way));
        CTestParent window;
        ASSERT_TRUE(window.Create());
        const auto stop = std::make_shared<COffThreadStop>();
        auto release = std::make_shared<CHandle>(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
        bool hooked = false;
        stop->SetHook([&hooked] { hooked = true; });
        const auto asker = [&] {
            if (way == Way::Owner)
                stop->Stop();
            else if (way == Way::Quit)
                ::PostQuitMessage(7);
            else
                StopOffThreadCalls();
        };
        // The stop comes from a message the wait dispatches.
        g_hDisabled = window;
        static std::function<void()> s_ask;
        s_ask = asker;
        const UINT_PTR timer =
            ::SetTimer(nullptr, 0, 20, [](HWND, UINT, UINT_PTR, DWORD) { s_ask(); });
        const DWORD begin = ::GetTickCount();
        const bool result = RunOffThread(window, stop, OnStop::Leave, [release] {
            return ::WaitForSingleObject(release->Get(), 30000) == WAIT_OBJECT_0;
        });
        const DWORD took = ::GetTickCount() - begin;
        ::KillTimer(nullptr, timer);
        EXPECT_FALSE(result);
        EXPECT_LT(took, 10000u);
        EXPECT_TRUE(stop->Stopped());
        EXPECT_TRUE(hooked);
        EXPECT_TRUE(::IsWindowEnabled(window));
        MSG msg{};
        const bool quitAgain = ::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != 0;
        EXPECT_EQ(quitAgain, way == Way::Quit);
        if (quitAgain) {
            EXPECT_EQ(msg.wParam, 7u);
        }
        bool ran = false;
        EXPECT_FALSE(RunOffThread(window, stop, OnStop::Leave, [&ran] { return ran = true; }));
        EXPECT_FALSE(ran);
        ::SetEvent(release->Get());
        window.DestroyWindow();
    }
}

} // namespace
} // namespace k47
