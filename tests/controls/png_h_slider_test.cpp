// SPDX-License-Identifier: MIT
#include "controls/png_h_slider_bar.h"

#include "config/window_messages.h"
#include "framework/msg.h"
#include "framework/shared_picture.h"
#include "framework/window_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace k47 {
namespace {

constexpr UINT kId = 2561;

std::wstring ThumbPath()
{
    // The generated thumb of the build's program folder, seen through Wine's Z: drive.
    std::wstring path = L"Z:";
    // The build macro is a narrow path with forward slashes; each character is widened one by one
    // and each slash turned into a backslash.
    for (const char* p = K47_DIST_DIR "/skins/Slider.png"; *p; ++p)
        path += *p == '/' ? L'\\' : static_cast<wchar_t>(*p);
    return path;
}

struct SliderFixture : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(parent.Create());
        // The bar is 128 by 12 pixels.
        ASSERT_TRUE(bar.Create(ThumbPath().c_str(), parent, kId, RECT{20, 40, 148, 52}));
        bar.SetRange(0, 255);
        // The click map covers bar x 0 to 123, 124 pixels, a little narrower than the bar.
        bar.SetMapRect(RECT{20, 40, 144, 52});
        PumpPending();
        parent.received.clear();
    }
    RECT ThumbInBar() const
    {
        // The thumb's screen rectangle is converted into the bar's client coordinates.
        RECT r = bar.Thumb().GetWindowRect();
        ::MapWindowPoints(nullptr, bar, reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
    CTestParent parent;
    CPngHSliderBar bar;
};

TEST_F(SliderFixture, PlacesTheThumbWithUnsignedArithmetic)
{
    const int width = ThumbInBar().right - ThumbInBar().left;
    ASSERT_EQ(width, 10) << "the generated thumb";
    struct Case {
        int pos, storedPos, left;
    } cases[] = {{255, 255, 118}, {128, 128, 59}, {0, 0, 0}, {300, 0, 0}, {-1, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pos);
        bar.Thumb().SetPos(c.pos);
        EXPECT_EQ(bar.Thumb().GetPos(), c.storedPos);
        EXPECT_EQ(ThumbInBar().left, c.left);
        // A bottom of 12, the bar's height, means the thumb sits on the track's bottom edge.
        EXPECT_EQ(ThumbInBar().bottom, 12) << "sits on the track's bottom";
    }
}

TEST_F(SliderFixture, AClickOnTheTrackJumpsThereAndTellsThePage)
{
    struct Case {
        int barX, value;
    } cases[] = {{0, 0}, {62, 127}, {124, 255}, {127, 255}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.barX);
        parent.received.clear();
        bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, LParamFromPoint(POINT{c.barX, 6}));
        bar.SendMessage(WM_LBUTTONUP, 0, LParamFromPoint(POINT{c.barX, 6}));
        PumpPending();
        ASSERT_EQ(parent.Count(WM_SLIDER_POS), 1);
        // wParam carries the new value and lParam the bar's control ID.
        EXPECT_EQ(static_cast<int>(parent.received[0].wp), c.value);
        EXPECT_EQ(parent.received[0].lp, static_cast<LPARAM>(kId));
        EXPECT_EQ(bar.Thumb().GetPos(), c.value);
    }
}

TEST_F(SliderFixture, ADisabledTrackIgnoresClicks)
{
    bar.Thumb().SetPos(10);
    EXPECT_EQ(bar.EnableWindow(FALSE), 1);
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, LParamFromPoint(POINT{100, 6}));
    PumpPending();
    EXPECT_EQ(parent.Count(WM_SLIDER_POS), 0);
    // The position set earlier stays at 10 after the ignored click.
    EXPECT_EQ(bar.Thumb().GetPos(), 10);
}

TEST_F(SliderFixture, TheThumbIsShapedLikeItsPicture)
{
    // GetWindowRgn copies into an existing region, so an empty one is made first to receive the
    // shape.
    HRGN shape = ::CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(::GetWindowRgn(bar.Thumb(), shape), ERROR);
    EXPECT_FALSE(::PtInRegion(shape, 0, 0)) << "the key-coloured corner is cut away";
    EXPECT_TRUE(::PtInRegion(shape, 5, 5));
    ::DeleteObject(shape);
}

TEST_F(SliderFixture, SlidersOfOnePictureShareItsDecodingWhileOneOfThemIsThere)
{
    // The fixture's bar and its thumb hold the picture; a second slider takes
    // the same one, and with every holder gone it is decoded afresh.
    auto held = SharedPictureFile(ThumbPath());
    ASSERT_TRUE(held && *held);
    // The count includes this test's own handle.
    EXPECT_EQ(held.use_count(), 2);
    CPngHSliderBar second;
    ASSERT_TRUE(second.Create(ThumbPath().c_str(), parent, kId + 1, RECT{20, 60, 148, 72}));
    EXPECT_EQ(held.use_count(), 3);
    // A second request for the same path returns the same decoded picture.
    EXPECT_EQ(SharedPictureFile(ThumbPath()).get(), held.get());
    // A file that cannot be read still yields a non-null pointer, to an empty picture.
    EXPECT_FALSE(*SharedPictureFile(L"Z:\\no such folder\\thumb.png"));

    // A weak_ptr watches the picture without keeping it alive.
    const std::weak_ptr<const CGdipBitmap> watch = held;
    held.reset();
    second.DestroyWindow();
    // The fixture's bar still holds the picture after the second slider is gone.
    EXPECT_FALSE(watch.expired());
    bar.DestroyWindow();
    EXPECT_TRUE(watch.expired());
}

} // namespace
} // namespace k47
