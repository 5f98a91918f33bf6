// SPDX-License-Identifier: MIT
#include "controls/gdi_bitmap_btn.h"

#include "controls/color_btn.h"

#include "config/window_messages.h"
#include "framework/gdi.h"
#include "framework/window_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace k47 {
namespace {

TEST(CGDIBitmapBtn, NewCaptionColoursRedrawTheButton)
{
    CTestParent parent;
    ASSERT_TRUE(parent.Create());
    CGDIBitmapBtn button;
    ASSERT_TRUE(button.Create(parent, RECT{10, 10, 76, 42}));
    button.SetCaption(L"OK");
    PumpPending();
    ::ValidateRect(button, nullptr);
    ASSERT_FALSE(::GetUpdateRect(button, nullptr, FALSE));
    button.SetCaptionColours(RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9));
    EXPECT_TRUE(::GetUpdateRect(button, nullptr, FALSE));
}

TEST(CGDIBitmapBtn, SelfToggleFlipsTheMarkAndNotifiesThePressAndRelease)
{
    CTestParent parent;
    ASSERT_TRUE(parent.Create());
    CGDIBitmapBtn button;
    ASSERT_TRUE(button.Create(parent, RECT{10, 10, 76, 42}));
    button.SetSelfToggle(true);
    button.SetCheckMode(true);
    button.SetMouseNotify(true);
    for (BOOL want : {TRUE, FALSE}) {
        parent.received.clear();
        button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        EXPECT_EQ(button.GetCheck(), want);
        button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        PumpPending();
        ASSERT_EQ(parent.Count(WM_BUTTON_MOUSE), 2);
        EXPECT_EQ(parent.received[0].wp, static_cast<WPARAM>(WM_LBUTTONDOWN));
        EXPECT_EQ(parent.received[1].wp, static_cast<WPARAM>(WM_LBUTTONUP));
        EXPECT_EQ(parent.received[0].lp, reinterpret_cast<LPARAM>(button.GetSafeHwnd()));
    }
}

// The pointer over a button lights it without the capture, so the next click
// on another window (a menu the button opened, the tray) reaches that window.
TEST(CGDIBitmapBtn, TheHoverLookHoldsNoCapture)
{
    CTestParent parent;
    ASSERT_TRUE(parent.Create());
    ::ShowWindow(parent, SW_SHOW);
    ::SetActiveWindow(parent);
    ASSERT_NE(::GetActiveWindow(), nullptr);
    CGDIBitmapBtn button;
    CColorBtn swatch;
    ASSERT_TRUE(button.Create(parent, RECT{10, 10, 76, 42}));
    ASSERT_TRUE(swatch.Create(parent, RECT{90, 10, 110, 30}));
    for (HWND control : {button.GetSafeHwnd(), swatch.GetSafeHwnd()}) {
        ::SendMessageW(control, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
        EXPECT_EQ(::GetCapture(), nullptr);
        ::SendMessageW(control, WM_MOUSELEAVE, 0, 0);
    }
    button.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_TRUE(button.IsHover());
    button.SendMessage(WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(button.IsHover());
}

// A click, then a quick second one that the platform reports as a double click.
void ClickTwiceQuickly(HWND button)
{
    const LPARAM at = MAKELPARAM(5, 5);
    for (UINT down : {UINT(WM_LBUTTONDOWN), UINT(WM_LBUTTONDBLCLK)}) {
        ::PostMessageW(button, down, MK_LBUTTON, at);
        ::PostMessageW(button, WM_LBUTTONUP, 0, at);
    }
    PumpPending();
}

TEST(CGDIBitmapBtn, EachClickOfAQuickPairIsAClick)
{
    for (BOOL pairNotify : {FALSE, TRUE}) {
        SCOPED_TRACE(pairNotify);
        CTestParent parent;
        ASSERT_TRUE(parent.Create());
        CGDIBitmapBtn button;
        ASSERT_TRUE(button.Create(parent, RECT{10, 10, 76, 42}));
        button.SetSelfToggle(true);
        button.SetCheckMode(true);
        button.SetMouseNotify(true);
        button.SetPairNotify(pairNotify);
        ClickTwiceQuickly(button);
        // Two clicks: the mark flipped twice, two presses and releases; the
        // pair itself told after the second click only when asked for.
        EXPECT_EQ(parent.CountCommands(BN_CLICKED), 2);
        EXPECT_EQ(parent.CountCommands(BN_DOUBLECLICKED), pairNotify ? 1 : 0);
        if (pairNotify) {
            ASSERT_EQ(parent.commands.size(), 3u);
            EXPECT_EQ(HIWORD(parent.commands[2].wp), BN_DOUBLECLICKED);
            EXPECT_EQ(parent.commands[2].lp, reinterpret_cast<LPARAM>(button.GetSafeHwnd()));
        }
        EXPECT_FALSE(button.GetCheck());
        ASSERT_EQ(parent.Count(WM_BUTTON_MOUSE), 4);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(parent.received[i].wp,
                      static_cast<WPARAM>(i % 2 ? WM_LBUTTONUP : WM_LBUTTONDOWN));
        // The button is let go of after the pair.
        EXPECT_EQ(button.GetState() & BST_PUSHED, 0u);
        EXPECT_NE(::GetCapture(), button.GetSafeHwnd());
    }
}

TEST(CColorBtn, EachClickOfAQuickPairIsAClick)
{
    CTestParent parent;
    ASSERT_TRUE(parent.Create());
    CColorBtn swatch;
    ASSERT_TRUE(swatch.Create(parent, RECT{10, 10, 30, 30}));
    ClickTwiceQuickly(swatch);
    EXPECT_EQ(parent.CountCommands(BN_CLICKED), 2);
    EXPECT_EQ(parent.CountCommands(BN_DOUBLECLICKED), 0);
    EXPECT_EQ(swatch.GetState() & BST_PUSHED, 0u);
}

// The button's place on a page of 200 x 100; x and y offsets differ so that a
// swapped or missing offset shows.
constexpr RECT kPlace{30, 20, 96, 52};
constexpr POINT kProbes[] = {{0, 0}, {65, 31}, {33, 7}};

// A page picture whose pixel (x, y) is RGB(x, y, tag): every pixel of a face
// tells which picture, and where in it, it came from.
CBitmap PagePicture(HDC dc, BYTE tag)
{
    constexpr int kWidth = 200;
    constexpr int kHeight = 100;
    void* bits = nullptr;
    CBitmap picture(CreateTopDownDib(dc, kWidth, kHeight, &bits));
    auto* pixels = static_cast<std::uint32_t*>(bits);
    for (int y = 0; pixels && y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            pixels[y * kWidth + x] = std::uint32_t(x) << 16 | std::uint32_t(y) << 8 | tag;
    return picture;
}

// Colours as "r,g,b" words, for readable failures.
std::string Colours(const std::vector<COLORREF>& colours)
{
    std::string words;
    for (COLORREF c : colours)
        words += std::to_string(GetRValue(c)) + ',' + std::to_string(GetGValue(c)) + ',' +
                 std::to_string(GetBValue(c)) + ' ';
    return words;
}

// The button as it paints itself now, read at the probes.
std::string Painted(const CGDIBitmapBtn& button)
{
    CClientDC screen(nullptr);
    CMemDC dc(screen);
    CBitmap canvas(
        ::CreateCompatibleBitmap(screen, kPlace.right - kPlace.left, kPlace.bottom - kPlace.top));
    CSelectObject sel(dc, canvas);
    button.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(static_cast<HDC>(dc)), PRF_CLIENT);
    std::vector<COLORREF> pixels;
    for (POINT p : kProbes)
        pixels.push_back(::GetPixel(dc, p.x, p.y));
    return Colours(pixels);
}

// The pixels of picture `tag` under the button's place, at the probes.
std::string Under(BYTE tag)
{
    std::vector<COLORREF> pixels;
    for (POINT p : kProbes)
        pixels.push_back(RGB(kPlace.left + p.x, kPlace.top + p.y, tag));
    return Colours(pixels);
}

TEST(CGDIBitmapBtn, CutsItsFacesAndDropsBorderAndTabStop)
{
    CTestParent parent;
    ASSERT_TRUE(parent.Create());
    CGDIBitmapBtn button;
    ASSERT_TRUE(button.Create(parent, kPlace));
    EXPECT_EQ(button.GetDlgCtrlID(), 0);
    EXPECT_EQ(button.GetStyle() & WS_TABSTOP, 0);
    button.ModifyStyle(0, WS_BORDER | WS_TABSTOP);
    CClientDC dc(parent);
    {
        // The faces are copies: the pictures may go once they are cut.
        const CBitmap normal = PagePicture(dc, 1), hover = PagePicture(dc, 2),
                      pressed = PagePicture(dc, 3), disabled = PagePicture(dc, 4);
        button.SetPageBitmaps(normal, hover, pressed, disabled, kPlace.left, kPlace.top,
                              kPlace.right, kPlace.bottom);
    }
    EXPECT_EQ(button.GetStyle() & (WS_BORDER | WS_TABSTOP), 0);

    struct State {
        const char* face;
        BOOL hover;
        BOOL mark; // in check mode: the pressed face
        BOOL enabled;
    };
    const State normal{"normal", FALSE, FALSE, TRUE};
    const State hover{"hover", TRUE, FALSE, TRUE};
    const State pressed{"pressed", FALSE, TRUE, TRUE};
    const State disabled{"disabled", FALSE, FALSE, FALSE};
    auto expectFace = [&](const State& s, BYTE tag) {
        button.SetHover(s.hover);
        button.SetCheckMode(s.mark);
        button.SetCheck(s.mark);
        ::EnableWindow(button, s.enabled);
        EXPECT_EQ(Painted(button), Under(tag)) << s.face << " face";
    };
    expectFace(normal, 1);
    expectFace(hover, 2);
    expectFace(pressed, 3);
    expectFace(disabled, 4);

    // A null picture leaves its face as it was.
    button.SetPageBitmaps(nullptr, PagePicture(dc, 5), nullptr, nullptr, kPlace.left, kPlace.top,
                          kPlace.right, kPlace.bottom);
    expectFace(normal, 1);
    expectFace(hover, 5);
    expectFace(pressed, 3);
}

} // namespace
} // namespace k47
