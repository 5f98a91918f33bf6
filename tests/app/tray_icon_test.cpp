// SPDX-License-Identifier: MIT
// The tray icon on a real window: what the shell is asked when the icon is
// added, when the shell restarts and when the icon goes.
#include "app/tray_icon.h"

#include "config/window_messages.h"
#include "framework/window_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace k47 {
namespace {

struct Asked {
    DWORD action;
    NOTIFYICONDATAW data;
};

// A window that hands its messages to the tray icon first, as the main
// window does.
class CTrayWindow : public CTestParent {
public:
    CTrayIcon* tray = nullptr;

protected:
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override
    {
        if (tray && tray->OnShellRestarted(msg))
            return 0;
        return CTestParent::WndProc(msg, wp, lp);
    }
};

class TrayIconTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(window.Create(200, 100));
        window.tray = &tray;
    }
    void TearDown() override
    {
        window.tray = nullptr;
        window.DestroyWindow();
    }
    // The shell's word after a restart, as it reaches every top-level window.
    void ShellRestarts()
    {
        ::SendMessageW(window, ::RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    }

    std::vector<Asked> asked;
    bool answer = true;
    CTrayIcon tray{[this](DWORD action, const NOTIFYICONDATAW& data) {
        asked.push_back(Asked{action, data});
        return answer;
    }};
    CTrayWindow window;
    HICON icon = ::LoadIconW(nullptr, MAKEINTRESOURCEW(32512));
};

TEST_F(TrayIconTest, AddsTheIconWithItsTipAndTheRunningBalloon)
{
    EXPECT_TRUE(tray.Add(window, WM_TRAY_NOTIFY, icon, L"Orvek K47 Gaming Mouse Driver"));
    ASSERT_EQ(asked.size(), 1u);
    const NOTIFYICONDATAW& nid = asked[0].data;
    EXPECT_EQ(asked[0].action, DWORD(NIM_ADD));
    EXPECT_EQ(nid.cbSize, sizeof(NOTIFYICONDATAW));
    EXPECT_EQ(nid.hWnd, window.GetSafeHwnd());
    EXPECT_EQ(nid.uID, 0u);
    EXPECT_EQ(nid.uFlags, UINT(NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_INFO));
    EXPECT_EQ(nid.uCallbackMessage, WM_TRAY_NOTIFY);
    EXPECT_EQ(nid.hIcon, icon);
    EXPECT_EQ(std::wstring(nid.szTip), L"Orvek K47 Gaming Mouse Driver");
    EXPECT_EQ(std::wstring(nid.szInfo), L"Orvek K47 Gaming Mouse Driver");
    EXPECT_EQ(std::wstring(nid.szInfoTitle), L"Running");
    EXPECT_EQ(nid.uTimeout, 5000u);
    EXPECT_EQ(nid.dwInfoFlags, DWORD(NIIF_INFO));
    EXPECT_TRUE(tray.IsAdded());
}

TEST_F(TrayIconTest, ARestartedShellGetsTheIconAgainWithoutTheBalloon)
{
    tray.Add(window, WM_TRAY_NOTIFY, icon, L"Orvek K47 Gaming Mouse Driver");
    ShellRestarts();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].action, DWORD(NIM_ADD));
    EXPECT_EQ(asked[1].data.uFlags, UINT(NIF_MESSAGE | NIF_ICON | NIF_TIP));
    EXPECT_EQ(asked[1].data.hWnd, window.GetSafeHwnd());
    EXPECT_EQ(asked[1].data.uCallbackMessage, WM_TRAY_NOTIFY);
    EXPECT_EQ(asked[1].data.hIcon, icon);
    EXPECT_EQ(std::wstring(asked[1].data.szTip), L"Orvek K47 Gaming Mouse Driver");

    // A shell that was not there at the start takes the icon when it comes.
    asked.clear();
    CTrayIcon late([this](DWORD action, const NOTIFYICONDATAW& data) {
        asked.push_back(Asked{action, data});
        return asked.size() > 1;
    });
    window.tray = &late;
    EXPECT_FALSE(late.Add(window, WM_TRAY_NOTIFY, icon, L"Orvek K47 Gaming Mouse Driver"));
    ShellRestarts();
    EXPECT_TRUE(late.IsAdded());
    late.Remove();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[2].action, DWORD(NIM_DELETE));
    window.tray = &tray;
}

TEST_F(TrayIconTest, OnceRemovedTheIconStaysAwayAndOtherMessagesPass)
{
    tray.Add(window, WM_TRAY_NOTIFY, icon, L"Orvek K47 Gaming Mouse Driver");
    tray.Remove();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].action, DWORD(NIM_DELETE));
    EXPECT_EQ(asked[1].data.hWnd, window.GetSafeHwnd());
    EXPECT_FALSE(tray.IsAdded());
    // The end has begun: a restarting shell does not bring the icon back.
    ShellRestarts();
    tray.Remove();
    EXPECT_EQ(asked.size(), 2u);

    EXPECT_FALSE(tray.OnShellRestarted(WM_TRAY_NOTIFY));
    EXPECT_FALSE(tray.OnShellRestarted(WM_NULL));
}

// A double click (also what a second start sends) answers whether the window
// came; other messages are taken without a word.
TEST_F(TrayIconTest, ADoubleClickAnswersWhetherTheWindowCame)
{
    tray.Add(window, WM_TRAY_NOTIFY, icon, L"Orvek K47 Gaming Mouse Driver");
    int asks = 0;
    for (bool shows : {true, false}) {
        const auto show = [&asks, shows] {
            ++asks;
            return shows;
        };
        EXPECT_EQ(tray.OnNotify(WM_LBUTTONDBLCLK, show, false), shows ? 1 : 0);
        EXPECT_EQ(tray.OnNotify(WM_LBUTTONDOWN, show, false), 1);
        EXPECT_EQ(tray.OnNotify(WM_MOUSEMOVE, show, false), 1);
        // The end has begun: no menu opens.
        EXPECT_EQ(tray.OnNotify(WM_RBUTTONUP, show, true), 1);
    }
    EXPECT_EQ(asks, 2);
}

} // namespace
} // namespace k47
