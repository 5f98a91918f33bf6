// SPDX-License-Identifier: MIT
#pragma once
// A page under test: created on a parent the main window's size at the page
// rectangle and shown, fed messages through the loop the program runs (so
// pre-translation applies), and painted into a bitmap to read what it shows.
// The settings it may change are put back when the harness goes.

#include "config/settings_image.h"
#include "config/window_messages.h"
#include "framework/window_test_support.h"
#include "pages/common/skin_page.h"

#include <gtest/gtest.h>

#include <vector>

namespace k47 {

constexpr RECT kHarnessPageRect{15, 128, 941, 580};

// Runs what is queued through pre-translation and dispatch, as the program does.
void PumpThroughPreTranslate();

// The page's client area as painted now, 32-bit top-down pixels.
class PagePicture {
public:
    explicit PagePicture(HWND page);
    COLORREF At(int x, int y) const;
    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    // How many pixels of rc differ from other's.
    int Differences(const PagePicture& other, const RECT& rc) const;

private:
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<std::uint32_t> m_pixels;
};

template <typename Page> class PageHarness {
public:
    template <typename... Args> explicit PageHarness(Args&&... args) : page(args...)
    {
        m_saved = g_Settings;
        EXPECT_TRUE(parent.Create(958, 648));
        EXPECT_TRUE(page.CreatePage(parent, kHarnessPageRect));
        ::ShowWindow(page, SW_SHOW);
        PumpThroughPreTranslate();
    }
    ~PageHarness()
    {
        page.BeforeDestroy();
        page.DestroyWindow();
        parent.DestroyWindow();
        PumpThroughPreTranslate();
        g_Settings = m_saved;
    }
    PageHarness(const PageHarness&) = delete;
    PageHarness& operator=(const PageHarness&) = delete;

    // A left click at the centre of a control of the page.
    void Click(HWND control)
    {
        RECT rc{};
        ::GetClientRect(control, &rc);
        const LPARAM at = MAKELPARAM((rc.right - rc.left) / 2, (rc.bottom - rc.top) / 2);
        ::PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
        ::PostMessageW(control, WM_LBUTTONUP, 0, at);
        PumpThroughPreTranslate();
    }
    // A quick pair of clicks: the second arrives as a double click, as the
    // platform reports it within the double-click time.
    void DoubleClick(HWND control)
    {
        RECT rc{};
        ::GetClientRect(control, &rc);
        const LPARAM at = MAKELPARAM((rc.right - rc.left) / 2, (rc.bottom - rc.top) / 2);
        ::PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
        ::PostMessageW(control, WM_LBUTTONUP, 0, at);
        ::PostMessageW(control, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
        ::PostMessageW(control, WM_LBUTTONUP, 0, at);
        PumpThroughPreTranslate();
    }
    // Hook input as the main window passes it on.
    void HookInput(WPARAM wp, LPARAM lp = 0) { Post(WM_HOOK_INPUT, wp, lp); }
    void Post(UINT msg, WPARAM wp = 0, LPARAM lp = 0)
    {
        page.PostMessage(msg, wp, lp);
        PumpThroughPreTranslate();
    }
    PagePicture Picture() const { return PagePicture(page.GetSafeHwnd()); }

    CTestParent parent;
    Page page;

private:
    SettingsImage m_saved{};
};

} // namespace k47
