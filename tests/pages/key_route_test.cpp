// SPDX-License-Identifier: MIT
// Keys inside a page: the page and the main window swallow the keys that
// would end them, but a focused control that handles a key itself gets it,
// and Alt+F4 from inside a page reaches the main window's rule.
#include "framework/key_route.h"

#include "framework/button.h"
#include "framework/edit.h"
#include "framework/window_test_support.h"
#include "pages/common/skin_page.h"
#include "resources/resource_ids.h"

#include <gtest/gtest.h>

#include <vector>

namespace k47 {
namespace {

// A top-level window with the main window's key rule.
class CTestFrame : public CTestParent {
public:
    bool PreTranslateMessage(MSG& msg) override
    {
        switch (FrameKeyRoute(msg)) {
        case KeyRoute::Deliver:
            return DeliverKey(msg);
        case KeyRoute::Swallow:
            return true;
        case KeyRoute::HideFrame:
            ++hides;
            return true;
        default:
            return false;
        }
    }
    int hides = 0;
};

// Records the keys that reach it.
template <class Base> class CKeyRecorder : public Base {
public:
    explicit CKeyRecorder(bool wantsAll) : m_bWantsAll(wantsAll) {}
    std::vector<WPARAM> keys;

protected:
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override
    {
        if (msg == WM_GETDLGCODE && m_bWantsAll)
            return DLGC_WANTALLKEYS | Base::WndProc(msg, wp, lp);
        if (msg == WM_KEYDOWN || msg == WM_KEYUP)
            keys.push_back(wp);
        return Base::WndProc(msg, wp, lp);
    }

private:
    bool m_bWantsAll;
};

// Posts msg and runs it through the loop the program runs.
void Feed(HWND to, UINT msg, WPARAM wp, LPARAM lp = 0)
{
    ::PostMessageW(to, msg, wp, lp);
    MSG m{};
    while (::PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
        if (!CWnd::WalkPreTranslateTree(nullptr, m)) {
            ::TranslateMessage(&m);
            ::DispatchMessageW(&m);
        }
    }
}

TEST(KeyRoute, FocusedEditorGetsItsKeysAndAltF4HidesTheFrame)
{
    CTestFrame frame;
    ASSERT_TRUE(frame.Create(958, 648));
    CSkinPage page(IDD_SUPPORT_DLG, L"Orvek_Test", L"Support_Normal.bmp");
    ASSERT_TRUE(page.CreatePage(frame, RECT{15, 128, 941, 580}));
    ::ShowWindow(page, SW_SHOW);
    CKeyRecorder<CEdit> rename(true);
    ASSERT_TRUE(rename.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL,
                              RECT{10, 10, 200, 30}, page, 0));
    CKeyRecorder<CButton> button(false);
    ASSERT_TRUE(button.Create(L"b", WS_CHILD | WS_VISIBLE, RECT{10, 40, 80, 60}, page, 0));
    ::SetFocus(rename);

    // The editor ends its rename on Enter and Escape: both reach it.
    Feed(rename, WM_KEYDOWN, VK_RETURN);
    Feed(rename, WM_KEYUP, VK_RETURN);
    Feed(rename, WM_KEYDOWN, VK_ESCAPE);
    EXPECT_EQ(rename.keys, (std::vector<WPARAM>{VK_RETURN, VK_RETURN, VK_ESCAPE}));

    // A control that does not ask for them never sees them; other keys pass.
    Feed(button, WM_KEYDOWN, VK_RETURN);
    Feed(button, WM_KEYDOWN, VK_SPACE);
    Feed(button, WM_KEYDOWN, VK_ESCAPE);
    Feed(button, WM_KEYDOWN, 'A');
    EXPECT_EQ(button.keys, (std::vector<WPARAM>{'A'}));

    // Alt+F4 with the focus in the page is the frame's: it hides, nothing closes.
    Feed(rename, WM_SYSKEYDOWN, VK_F4, LPARAM(1) << 29);
    EXPECT_EQ(frame.hides, 1);
    EXPECT_TRUE(::IsWindow(frame));
    EXPECT_TRUE(::IsWindow(page));

    page.DestroyWindow();
    frame.DestroyWindow();
}

} // namespace
} // namespace k47
