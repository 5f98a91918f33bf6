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

// The buttons page's tab faces: plain, ticked, hover, and plain again as disabled.
void LoadTabFaces(CIrrButton& button)
{
    button.LoadBitmaps(IDB_MAIN_SET_PLAIN, IDB_MAIN_SET_TICKED, IDB_MAIN_SET_HOVER,
                       IDB_MAIN_SET_PLAIN);
}

// A whole resource picture, loaded by the test itself.
CBitmap LoadResourcePicture(UINT id)
{
    return CBitmap(
        static_cast<HBITMAP>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id),
                                          IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

const POINT kTab[] = {{30, 85}, {189, 85}, {210, 121}, {30, 121}};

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

TEST(CIrrButton, CutsItsFacesUnderItsRegionBoxAndHoldsNoWholePicture)
{
    CTestParent parent;
    ASSERT_TRUE(parent.Create(958, 648));
    CIrrButton button;
    LoadTabFaces(button);
    // Before the button has its region no face is cut.
    for (ButtonFace face : kFaces)
        EXPECT_EQ(button.FaceBitmap(face), nullptr);
    CRgn region(::CreatePolygonRgn(kTab, 4, WINDING));
    ASSERT_TRUE(button.CreateShaped(region, parent));
    const RECT box = button.RegionBox();
    const int w = box.right - box.left;
    const int h = box.bottom - box.top;
    const UINT sources[] = {IDB_MAIN_SET_PLAIN, IDB_MAIN_SET_TICKED, IDB_MAIN_SET_HOVER,
                            IDB_MAIN_SET_PLAIN};
    for (std::size_t i = 0; i < 4; ++i) {
        const HBITMAP face = button.FaceBitmap(kFaces[i]);
        ASSERT_NE(face, nullptr);
        const SIZE size = BitmapSize(face);
        EXPECT_EQ(size.cx, w);
        EXPECT_EQ(size.cy, h);
        const CBitmap whole = LoadResourcePicture(sources[i]);
        EXPECT_TRUE(Pixels(face, 0, 0, w, h) == Pixels(whole, box.left, box.top, w, h))
            << "face " << i;
    }
    // Each face is the button's own.
    EXPECT_NE(button.FaceBitmap(ButtonFace::Normal), button.FaceBitmap(ButtonFace::Disabled));

    // Pictures given later replace the faces, cut at once; a missing one
    // leaves its face empty.
    const CBitmap over = LoadResourcePicture(IDB_MAIN_SET_HOVER);
    button.SetPageBitmaps(over, over, over, nullptr);
    EXPECT_TRUE(Pixels(button.FaceBitmap(ButtonFace::Normal), 0, 0, w, h) ==
                Pixels(over, box.left, box.top, w, h));
    EXPECT_EQ(button.FaceBitmap(ButtonFace::Disabled), nullptr);
    button.LoadBitmaps(IDB_MAIN_SET_TICKED, IDB_MAIN_SET_TICKED, IDB_MAIN_SET_TICKED, 1);
    EXPECT_NE(button.FaceBitmap(ButtonFace::Pressed), nullptr);
    EXPECT_EQ(button.FaceBitmap(ButtonFace::Disabled), nullptr);
}

TEST(CIrrButton, DrawsItsCaptionOnACopyAndLeavesItsFaceAlone)
{
    CTestParent parent;
    ASSERT_TRUE(parent.Create(958, 648));
    CIrrButton button;
    LoadTabFaces(button);
    CRgn region(::CreatePolygonRgn(kTab, 4, WINDING));
    ASSERT_TRUE(button.CreateShaped(region, parent));
    button.SetWindowText(L"Buttons");
    const RECT box = button.RegionBox();
    const int w = box.right - box.left;
    const int h = box.bottom - box.top;
    // The resource as loaded, from a bitmap of the test's own.
    const CBitmap pristine = LoadResourcePicture(IDB_MAIN_SET_PLAIN);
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
    EXPECT_TRUE(Pixels(button.FaceBitmap(ButtonFace::Normal), 0, 0, w, h) == face)
        << "the caption reached the face";
}

TEST(CIrrButton, TheHoverLookEndsWhenAnotherWindowTakesThePointer)
{
    CTestParent parent;
    ASSERT_TRUE(parent.Create(958, 648));
    CIrrButton tab;
    LoadTabFaces(tab);
    CRgn region(::CreatePolygonRgn(kTab, 4, WINDING));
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
