// SPDX-License-Identifier: MIT
#include "controls/irr_button.h"

#include "framework/window_test_support.h"
#include "resources/resource_ids.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace k47 {
namespace {

constexpr ButtonFace kFaces[] = {ButtonFace::Normal, ButtonFace::Pressed, ButtonFace::Hover,
                                 ButtonFace::Disabled};

// The main window's faces: normal, pressed, hover, and normal again as disabled.
void LoadMainFaces(CIrrButton& button)
{
    button.LoadBitmaps(IDB_MAIN_NORMAL, IDB_MAIN_DOWN, IDB_MAIN_OVER, IDB_MAIN_NORMAL);
}

// The (x, y, width, height) part of a bitmap as 32-bit pixels.
std::vector<std::uint32_t> Pixels(HBITMAP bitmap, int x, int y, int width, int height)
{
    CClientDC screen(nullptr);
    void* bits = nullptr;
    CBitmap copy(CreateTopDownDib(screen, width, height, &bits));
    if (!copy)
        return {};
    {
        CMemDC from(screen);
        CMemDC to(screen);
        CSelectObject selFrom(from, bitmap);
        CSelectObject selTo(to, copy);
        ::BitBlt(to, 0, 0, width, height, from, x, y, SRCCOPY);
    }
    ::GdiFlush();
    const auto* first = static_cast<const std::uint32_t*>(bits);
    return std::vector<std::uint32_t>(first, first + width * height);
}

TEST(CIrrButton, ButtonsOfTheSameResourcesDrawFromTheSameBitmaps)
{
    CIrrButton first;
    CIrrButton second;
    LoadMainFaces(first);
    LoadMainFaces(second);
    for (ButtonFace face : kFaces) {
        ASSERT_NE(first.FaceBitmap(face), nullptr);
        EXPECT_EQ(first.FaceBitmap(face), second.FaceBitmap(face));
    }
    // Normal and disabled name one resource, so one bitmap serves both.
    EXPECT_EQ(first.FaceBitmap(ButtonFace::Normal), first.FaceBitmap(ButtonFace::Disabled));
    EXPECT_NE(first.FaceBitmap(ButtonFace::Normal), first.FaceBitmap(ButtonFace::Hover));

    // A button that takes other pictures lets go of the shared ones; the
    // others keep them, and a missing resource leaves its picture empty.
    const HBITMAP hover = second.FaceBitmap(ButtonFace::Hover);
    first.LoadBitmaps(IDB_MAIN_OVER, IDB_MAIN_OVER, IDB_MAIN_OVER, 1);
    EXPECT_EQ(first.FaceBitmap(ButtonFace::Normal), hover);
    EXPECT_EQ(first.FaceBitmap(ButtonFace::Disabled), nullptr);
    EXPECT_EQ(::GetObjectType(second.FaceBitmap(ButtonFace::Pressed)), DWORD(OBJ_BITMAP));
}

TEST(CIrrButton, DrawsItsCaptionOnACopyAndLeavesTheSharedPictureAlone)
{
    CTestParent parent;
    ASSERT_TRUE(parent.Create(958, 648));
    CIrrButton button;
    LoadMainFaces(button);
    const POINT tab[] = {{30, 85}, {189, 85}, {210, 121}, {30, 121}};
    CRgn region(::CreatePolygonRgn(tab, 4, WINDING));
    ASSERT_TRUE(button.CreateShaped(region, parent));
    button.SetWindowText(L"Buttons");
    const RECT box = button.RegionBox();
    const int w = box.right - box.left;
    const int h = box.bottom - box.top;
    // The resource as loaded, from a bitmap of the test's own.
    const CBitmap pristine(static_cast<HBITMAP>(
        ::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_MAIN_NORMAL), IMAGE_BITMAP,
                     0, 0, LR_CREATEDIBSECTION)));
    const std::vector<std::uint32_t> face = Pixels(pristine, box.left, box.top, w, h);
    ASSERT_FALSE(face.empty());

    // The button paints on the screen, then into a picture that holds its
    // face already: what changes there is the caption.
    ::RedrawWindow(button, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    PumpPending();
    CClientDC screen(nullptr);
    CMemDC dc(screen);
    CBitmap drawn(::CreateCompatibleBitmap(screen, w, h));
    {
        CSelectObject sel(dc, drawn);
        CMemDC from(screen);
        CSelectObject selFace(from, pristine);
        ::BitBlt(dc, 0, 0, w, h, from, box.left, box.top, SRCCOPY);
        DRAWITEMSTRUCT dis{};
        dis.CtlType = ODT_BUTTON;
        dis.itemAction = ODA_DRAWENTIRE;
        dis.hwndItem = button;
        dis.hDC = dc;
        dis.rcItem = RECT{0, 0, w, h};
        parent.SendMessage(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
    }
    const std::vector<std::uint32_t> shown = Pixels(drawn, 0, 0, w, h);
    int captionPixels = 0;
    for (std::size_t i = 0; i < shown.size(); ++i)
        captionPixels += (shown[i] & 0xFFFFFF) != (face[i] & 0xFFFFFF) ? 1 : 0;
    EXPECT_GT(captionPixels, 20);
    EXPECT_TRUE(Pixels(button.FaceBitmap(ButtonFace::Normal), box.left, box.top, w, h) == face)
        << "the caption reached the shared picture";
}

TEST(CIrrButton, TheHoverLookEndsWhenAnotherWindowTakesThePointer)
{
    CTestParent parent;
    ASSERT_TRUE(parent.Create(958, 648));
    CIrrButton tab;
    LoadMainFaces(tab);
    const POINT corners[] = {{30, 85}, {189, 85}, {210, 121}, {30, 121}};
    CRgn region(::CreatePolygonRgn(corners, 4, WINDING));
    ASSERT_TRUE(tab.CreateShaped(region, parent));
    // The pointer comes over the tab: lit, without taking the capture, which
    // would take the next click meant for another window.
    tab.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(40, 18));
    ASSERT_TRUE(tab.IsHover());
    EXPECT_EQ(::GetCapture(), nullptr);
    // A dialog the press opened takes the pointer from the pressed tab: the
    // tab goes dark.
    tab.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 18));
    ASSERT_EQ(::GetCapture(), tab.GetSafeHwnd());
    ::SetCapture(parent);
    EXPECT_FALSE(tab.IsHover());
    ::ReleaseCapture();
    // The pointer back over it lights it again; leaving the region or the
    // window puts the light out.
    tab.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(40, 18));
    EXPECT_TRUE(tab.IsHover());
    tab.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(400, 300));
    EXPECT_FALSE(tab.IsHover());
    tab.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(40, 18));
    ASSERT_TRUE(tab.IsHover());
    tab.SendMessage(WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(tab.IsHover());
    EXPECT_EQ(::GetCapture(), nullptr);
}

} // namespace
} // namespace k47
