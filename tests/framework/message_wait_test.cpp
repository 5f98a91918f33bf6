// SPDX-License-Identifier: MIT
#include "framework/message_wait.h"

#include "framework/window_test_support.h"
#include "platform/win32/kernel_handle.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace k47 {
namespace {

// A worker that sends a window of the waiting thread a message before it ends
// is answered, and a quit taken during the wait is not lost.
TEST(WaitPumpingMessages, AnswersWhatTheAwaitedWorkerSends)
{
    CTestParent parent;
    ASSERT_TRUE(parent.Create());
    CHandle done(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    std::atomic<bool> answered{false};
    const HWND target = parent.GetSafeHwnd();
    const HANDLE event = done.Get();
    std::thread worker([&answered, target, event] {
        DWORD_PTR result = 0;
        answered =
            ::SendMessageTimeoutW(target, WM_USER + 5, 7, 0, SMTO_NORMAL, 5000, &result) != 0;
        ::SetEvent(event);
    });
    ::PostQuitMessage(3);
    WaitPumpingMessages(done.Get());
    worker.join();
    EXPECT_TRUE(answered);
    EXPECT_EQ(parent.Count(WM_USER + 5), 1);
    MSG msg{};
    ASSERT_TRUE(::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 3u);
    parent.DestroyWindow();
}

} // namespace
} // namespace k47
