// SPDX-License-Identifier: MIT
#include "framework/button.h"
#include "framework/window_test_support.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <stdexcept>

namespace k47 {
namespace {

constexpr UINT kThrow = WM_USER + 5;
constexpr UINT kAnswer = WM_USER + 6;

class CProbeWnd : public CWnd {
public:
    int destroyed = 0;

protected:
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override
    {
        if (msg == kThrow)
            throw std::runtime_error("handler failed");
        if (msg == kAnswer)
            return 42;
        return CWnd::WndProc(msg, wp, lp);
    }
    // Counting PostNcDestroy shows it runs exactly once when the window goes.
    void PostNcDestroy() override { ++destroyed; }
};

class COwnerDrawn : public CButton {
public:
    int draws = 0;
    UINT lastType = 0;

protected:
    void DrawItem(const DRAWITEMSTRUCT& dis) override
    {
        ++draws;
        // CtlType shows which kind of control the draw request came for.
        lastType = dis.CtlType;
    }
};

TEST(CWnd, FindsItsObjectFromTheWindowUntilTheWindowGoes)
{
    CProbeWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, L"probe", WS_POPUP, RECT{0, 0, 50, 50}, nullptr, 0));
    HWND h = wnd.GetSafeHwnd();
    EXPECT_EQ(CWnd::FromHandle(h), &wnd);
    EXPECT_EQ(wnd.SendMessage(kAnswer), 42);
    EXPECT_TRUE(wnd.DestroyWindow());
    // After DestroyWindow, the object has let go of its handle, and the old handle maps to no
    // object.
    EXPECT_EQ(wnd.GetSafeHwnd(), nullptr);
    EXPECT_EQ(wnd.destroyed, 1);
    EXPECT_EQ(CWnd::FromHandle(h), nullptr);
    // The desktop window, never made by this layer, has no object.
    EXPECT_EQ(CWnd::FromHandle(::GetDesktopWindow()), nullptr);
}

TEST(CWnd, AWindowTheLayerDidNotMakeHasNoObjectWhateverItsUserSlotsHold)
{
    // System dialogs and tooltips of the process keep their own data there.
    CProbeWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, L"probe", WS_POPUP, RECT{0, 0, 50, 50}, nullptr, 0));
    HWND foreign = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 20, 20, nullptr, nullptr,
                                     ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(foreign, nullptr);
    ::SetWindowLongPtrW(foreign, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&wnd));
    // Even with the user data slot holding a live object's address, FromHandle gives null for this
    // window.
    EXPECT_EQ(CWnd::FromHandle(foreign), nullptr);
    ::DestroyWindow(foreign);
}

// A procedure put over the layer's, as the skinned scroll frame puts one on
// its lists.
LRESULT CALLBACK CountingHook(HWND wnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR ref)
{
    // ref carries the counter's address given to SetWindowSubclass.
    if (msg == kAnswer)
        ++*reinterpret_cast<int*>(ref);
    // Passes the message on to the next procedure of the chain.
    return ::DefSubclassProc(wnd, msg, wp, lp);
}

TEST(CWnd, ASubclassedControlKeepsItsOwnProcedureAndAProcedurePutOverIt)
{
    CTestParent parent;
    ASSERT_TRUE(parent.Create());
    CWnd edit;
    // A plain CWnd made over the system EDIT class, child id 7.
    ASSERT_TRUE(
        edit.CreateEx(0, L"EDIT", L"abc", WS_CHILD | WS_VISIBLE, RECT{0, 0, 80, 20}, parent, 7));
    HWND h = edit.GetSafeHwnd();
    // The edit control's own procedure answers what the object does not.
    EXPECT_EQ(edit.GetWindowText(), L"abc");
    ::SetWindowTextW(h, L"changed");
    EXPECT_EQ(edit.GetWindowText(), L"changed");
    int hooked = 0;
    ASSERT_TRUE(::SetWindowSubclass(h, &CountingHook, 1, reinterpret_cast<DWORD_PTR>(&hooked)));
    edit.SendMessage(kAnswer);
    EXPECT_EQ(hooked, 1);
    EXPECT_EQ(CWnd::FromHandle(h), &edit);
    // "changed" has seven characters, so the length query went through the hook and the object
    // down to the edit.
    EXPECT_EQ(::GetWindowTextLengthW(h), 7) << "the chain still ends in the control";
    ASSERT_TRUE(edit.DestroyWindow());
    EXPECT_EQ(edit.GetSafeHwnd(), nullptr);
    EXPECT_EQ(CWnd::FromHandle(h), nullptr);
}

TEST(CWnd, AnExceptionInAHandlerStaysInsideTheWindowProcedure)
{
    CProbeWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, L"probe", WS_POPUP, RECT{0, 0, 50, 50}, nullptr, 0));
    // The thrown error is caught inside the procedure, and the send returns 0.
    EXPECT_EQ(wnd.SendMessage(kThrow), 0);
    EXPECT_EQ(wnd.SendMessage(kAnswer), 42) << "the window still works";
}

TEST(CWnd, SubclassedControlsPaintThemselvesThroughReflection)
{
    CTestParent parent;
    ASSERT_TRUE(parent.Create());
    COwnerDrawn button;
    // BS_OWNERDRAW makes the control send WM_DRAWITEM to its parent, a CTestParent without
    // DrawItem; the button object still counts the draw.
    ASSERT_TRUE(
        button.Create(L"", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, RECT{10, 10, 80, 40}, parent, 0));
    EXPECT_EQ(CWnd::FromHandle(button), &button);
    button.RedrawNow();
    // No pump runs in between, so the paint happened within RedrawNow.
    EXPECT_GE(button.draws, 1);
    EXPECT_EQ(button.lastType, static_cast<UINT>(ODT_BUTTON));
    // The object lets go of a control destroyed with its parent.
    parent.DestroyWindow();
    // Destroying the parent destroys the child window, and the object's handle goes null with it.
    EXPECT_EQ(button.GetSafeHwnd(), nullptr);
}

// A control whose own procedure counts the frame paints it is asked for.
int g_framePaints = 0;
LRESULT CALLBACK FrameCountingProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_NCPAINT)
        ++g_framePaints;
    return ::DefWindowProcW(wnd, msg, wp, lp);
}

TEST(CWnd, OnlyAWindowWithAFrameHasItsFramePainted)
{
    WNDCLASSW wc{};
    wc.lpfnWndProc = &FrameCountingProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    // A repeat registration in the same process fails, yet the class from the first stays usable.
    wc.lpszClassName = L"K47FrameCounting";
    ::RegisterClassW(&wc);
    CTestParent parent;
    ASSERT_TRUE(parent.Create());
    struct Case {
        const char* name;
        DWORD style;
        DWORD exStyle;
        int paints;
    };
    // Only the frameless child gets no frame paint; a popup is painted even without a border or
    // edge.
    const Case cases[] = {
        {"a child without a frame", WS_CHILD | WS_VISIBLE, 0, 0},
        {"a bordered child", WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 1},
        {"a child with an edge", WS_CHILD | WS_VISIBLE, WS_EX_CLIENTEDGE, 1},
        {"a child with a scroll bar", WS_CHILD | WS_VISIBLE | WS_VSCROLL, 0, 1},
        {"a window without a frame of its own", WS_POPUP | WS_VISIBLE, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool child = (c.style & WS_CHILD) != 0;
        CWnd control;
        // Children get the parent and id 3; a popup gets neither, as its id slot would be a menu
        // handle.
        ASSERT_TRUE(control.CreateEx(c.exStyle, L"K47FrameCounting", L"", c.style,
                                     RECT{10, 10, 90, 60}, child ? parent.GetSafeHwnd() : nullptr,
                                     child ? 3 : 0));
        // Reset after creation, so frame paints from creating and showing the window are not
        // counted.
        g_framePaints = 0;
        // wParam 1 asks for the whole frame to be painted.
        control.SendMessage(WM_NCPAINT, 1, 0);
        EXPECT_EQ(g_framePaints, c.paints);
        control.DestroyWindow();
    }
}

} // namespace
} // namespace k47
