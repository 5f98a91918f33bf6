// SPDX-License-Identifier: MIT
#include "pages/common/progress_dlg.h"

#include "config/window_messages.h"

#include <gtest/gtest.h>

#include <iterator>
#include <thread>
#include <vector>

namespace k47 {
namespace {

// Each case builds a bare MSG with no window and checks only the return value. Enter, Escape and
// Space are swallowed both down and up, and F4 only as a system key (Alt+F4). A letter, and F4
// without Alt, pass through.
TEST(CProgressDlg, SwallowsTheKeysThatWouldEndIt)
{
    CProgressDlg dlg;
    struct Case {
        UINT msg;
        WPARAM key;
        bool swallowed;
    } cases[] = {
        {WM_KEYDOWN, VK_RETURN, true}, {WM_KEYUP, VK_RETURN, true},  {WM_KEYDOWN, VK_ESCAPE, true},
        {WM_KEYUP, VK_ESCAPE, true},   {WM_KEYDOWN, VK_SPACE, true}, {WM_KEYUP, VK_SPACE, true},
        {WM_SYSKEYDOWN, VK_F4, true},  {WM_KEYDOWN, 'A', false},     {WM_SYSKEYDOWN, 'A', false},
        {WM_KEYDOWN, VK_F4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.msg << " " << c.key);
        MSG msg{nullptr, c.msg, c.key, 0, 0, {0, 0}};
        EXPECT_EQ(dlg.PreTranslateMessage(msg), c.swallowed);
    }
}

TEST(CProgressDlg, FollowsTheTransferAndEndsOnItsClose)
{
    CProgressDlg dlg;
    // DoModal blocks the test thread, so the worker waits up to 1000 × 10 ms for the dialog to
    // become visible before posting to it.
    std::thread transfer([&dlg] {
        for (int i = 0; i < 1000 && !::IsWindowVisible(dlg.GetSafeHwnd()); ++i)
            ::Sleep(10);
        HWND wnd = dlg.GetSafeHwnd();
        for (WPARAM v : {WPARAM(0), WPARAM(50), WPARAM(100), WPARAM(101)})
            ::PostMessageW(wnd, WM_SET_PROGRESS, v, 0);
        ::PostMessageW(wnd, WM_CLOSE, 0, 0);
    });
    // 2 equals IDCANCEL; the dialog ends with it when the posted WM_CLOSE arrives.
    EXPECT_EQ(dlg.DoModal(), 2);
    transfer.join();
    EXPECT_EQ(dlg.m_nLastValue, 101);
}

TEST(CProgressDlg, TheBarShowsEachValueAndEmptiesOutOfRange)
{
    CProgressDlg dlg;
    struct Step {
        WPARAM value;
        int pos;
    };
    static const Step kSteps[] = {{0, 0},   {50, 50}, {37, 37},       {100, 100},
                                  {101, 0}, {70, 70}, {WPARAM(-1), 0}};
    // These are statics because the timer callback is a captureless lambda converted to TIMERPROC,
    // so it cannot capture locals.
    static std::vector<int> shown;
    static CProgressDlg* running = nullptr;
    static int range[2] = {-1, -1};
    shown.clear();
    running = &dlg;
    // Inside the modal loop, as the transfer's posts arrive there.
    const UINT_PTR timer =
        ::SetTimer(nullptr, 0, USER_TIMER_MINIMUM, [](HWND, UINT, UINT_PTR id, DWORD) {
            ::KillTimer(nullptr, id);
            // The thread timer fires inside the dialog's modal loop. It is killed first so that
            // the body runs only once.
            HWND wnd = running->GetSafeHwnd();
            range[0] = running->Bar().GetMin();
            range[1] = running->Bar().GetMax();
            for (const Step& step : kSteps) {
                ::SendMessageW(wnd, WM_SET_PROGRESS, step.value, 0);
                shown.push_back(running->Bar().GetPos());
            }
            ::PostMessageW(wnd, WM_CLOSE, 0, 0);
        });
    EXPECT_EQ(dlg.DoModal(), 2);
    ::KillTimer(nullptr, timer);
    EXPECT_EQ(range[0], 0);
    EXPECT_EQ(range[1], 100);
    ASSERT_EQ(shown.size(), std::size(kSteps));
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], kSteps[i].pos) << "value " << static_cast<long long>(kSteps[i].value);
}

// Only the transfer's WM_CLOSE ends the dialog: the system menu's Close is
// refused and the dialog has no system menu to offer it.
TEST(CProgressDlg, TheUserCannotCloseIt)
{
    CProgressDlg dlg;
    LONG_PTR style = 0;
    std::thread transfer([&dlg, &style] {
        for (int i = 0; i < 1000 && !::IsWindowVisible(dlg.GetSafeHwnd()); ++i)
            ::Sleep(10);
        HWND wnd = dlg.GetSafeHwnd();
        // The style is read on the worker thread only once the dialog is visible, so it reflects
        // the created window.
        style = ::GetWindowLongPtrW(wnd, GWL_STYLE);
        ::PostMessageW(wnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        ::PostMessageW(wnd, WM_SET_PROGRESS, 77, 0);
        ::PostMessageW(wnd, WM_CLOSE, 0, 0);
    });
    dlg.DoModal();
    transfer.join();
    // 77 arrives after the refused SC_CLOSE, which shows the dialog was still running to take it.
    EXPECT_EQ(dlg.m_nLastValue, 77);
    EXPECT_EQ(style & WS_SYSMENU, 0);
}

} // namespace
} // namespace k47
