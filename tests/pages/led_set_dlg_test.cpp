// SPDX-License-Identifier: MIT
// The lighting page on real windows: swatches, sliders, number boxes and the
// colour wheel against g_Settings, what the controls show, hints and keys.
#include "pages/lighting/led_set_dlg.h"

#include "framework/msg.h"
#include "pages/model/settings_hold.h"
#include "pages/page_harness.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace k47 {
namespace {

// The page, recording the keys that reach it.
class CKeyedLedSetDlg : public CLedSetDlg {
public:
    std::vector<WPARAM> keys;

protected:
    // Keys are recorded before the page's own handling, so a key the page swallows earlier never
    // appears in the list.
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override
    {
        if (msg == WM_KEYDOWN || msg == WM_KEYUP)
            keys.push_back(wp);
        return CLedSetDlg::WndProc(msg, wp, lp);
    }
};

class LedSetDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // COLORREF order is 0x00BBGGRR, so 0x0000FF is pure red: the sliders start at 255, 0, 0.
        g_LightColour = 0x0000FF;
        g_LightCustom = 1;
        g_LightPreset = 0;
        g_LightMode = 4;
        g_LightSwitch = 1;
        g_LightBrightness = 5;
        g_LightFrequency = 3;
        // The refresh is pumped so the boxes' posted reports are handled before each test starts.
        harness.page.RefreshFromSettings();
        PumpThroughPreTranslate();
    }

    CLedSetDlg& Page() { return harness.page; }
    // The one marked swatch, -1 for none, -2 for several.
    int Marked()
    {
        int marked = -1;
        for (int k = 0; k < kPresetCount; ++k) {
            if (Page().Swatch(k).GetCheck())
                marked = marked == -1 ? k : -2;
        }
        return marked;
    }
    std::vector<int> SliderPositions()
    {
        return {Page().ColourSlider(Channel::Red).GetPos(),
                Page().ColourSlider(Channel::Green).GetPos(),
                Page().ColourSlider(Channel::Blue).GetPos()};
    }
    std::wstring BoxText(Channel c) { return Page().ColourBox(c).GetWindowText(); }
    // Types text into a number box as the keyboard would, replacing its text.
    void Type(Channel c, const wchar_t* text)
    {
        // EM_SETSEL 0, -1 selects all of the box's text, so the posted characters replace it; the
        // pump makes them take effect before this returns.
        CBitmapEdit& box = Page().ColourBox(c);
        box.SendMessage(EM_SETSEL, 0, -1);
        for (const wchar_t* p = text; *p; ++p)
            box.PostMessage(WM_CHAR, static_cast<WPARAM>(*p), 1);
        PumpThroughPreTranslate();
    }

    PageHarness<CKeyedLedSetDlg> harness;
};

TEST_F(LedSetDlgTest, BuildsEveryControlAtItsRectangle)
{
    // Rectangles are mapped into page client coordinates to match the constants the page is built
    // with.
    const auto at = [this](HWND control) {
        RECT rc{};
        ::GetWindowRect(control, &rc);
        ::MapWindowPoints(nullptr, Page(), reinterpret_cast<POINT*>(&rc), 2);
        return Rect{rc.left, rc.top, rc.right, rc.bottom};
    };
    EXPECT_EQ(at(Page().CustomColourButton()), (Rect{171, 206, 196, 232}));
    EXPECT_EQ(at(Page().ModeButton(4)), (Rect{197, 36, 309, 52}));
    EXPECT_EQ(at(Page().ModeButton(5)), (Rect{557, 36, 638, 52}));
    EXPECT_EQ(at(Page().BodyOffButton()), (Rect{325, 136, 375, 150}));
    for (int k = 0; k < kPresetCount; ++k)
        EXPECT_EQ(at(Page().Swatch(k)), SwatchRect(k)) << k;
    EXPECT_EQ(at(Page().FrequencySlider()), (Rect{459, 65, 603, 80}));
    EXPECT_EQ(at(Page().ColourSlider(Channel::Blue)), (Rect{564, 364, 692, 379}));
    EXPECT_EQ(at(Page().ColourBox(Channel::Green)), (Rect{713, 323, 738, 338}));
    EXPECT_EQ(Page().ColourBox(Channel::Green).GetDlgCtrlID(), 773);
    EXPECT_EQ(Page().ColourSlider(Channel::Red).Thumb().GetMax(), 255);
    EXPECT_EQ(Page().FrequencySlider().Thumb().GetMin(), 0);
    EXPECT_EQ(Page().FrequencySlider().Thumb().GetMax(), 5);
    EXPECT_EQ(Page().BrightnessSlider().Thumb().GetMax(), 10);
    // The refresh: custom red in mode 4 with the body light on.
    EXPECT_EQ(Marked(), -1);
    EXPECT_TRUE(Page().ModeButton(4).GetCheck());
    EXPECT_FALSE(Page().ModeButton(1).GetCheck());
    EXPECT_TRUE(Page().BodyOnButton().GetCheck());
    EXPECT_FALSE(Page().BodyOffButton().GetCheck());
    EXPECT_EQ(SliderPositions(), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(Page().BrightnessSlider().GetPos(), 5);
    EXPECT_EQ(Page().FrequencySlider().GetPos(), 3);
    EXPECT_EQ(BoxText(Channel::Red), L"255");
    EXPECT_EQ(Page().CustomColourButton().GetColor(), RGB(255, 0, 0));
}

// Built while the mouse is slow to open, the page writes nothing before it
// first shows the settings.
TEST(LedSetDlgStartTest, ChangesBeforeTheFirstRefreshWriteNoSettings)
{
    // This test has no fixture, so the whole settings image is saved here and put back at the end.
    const SettingsImage saved = g_Settings;
    // 0x00F927 is red 39, green 249 and blue 0 in COLORREF order.
    g_LightColour = 0x00F927;
    g_LightCustom = 0;
    g_LightPreset = 5;
    g_LightBrightness = 4;
    const SettingsImage before = g_Settings;
    {
        PageHarness<CLedSetDlg> harness;
        harness.Post(WM_SLIDER_POS, 9, kBrightnessSliderId);
        harness.page.ColourBox(Channel::Red).SetWindowText(L"7");
        PumpThroughPreTranslate();
        // memcmp compares the whole settings image, so any write at all, not just to brightness or
        // red, fails the check.
        EXPECT_EQ(std::memcmp(&g_Settings, &before, sizeof(before)), 0);
        harness.page.RefreshFromSettings();
        PumpThroughPreTranslate();
        EXPECT_EQ(std::memcmp(&g_Settings, &before, sizeof(before)), 0);
        // After the refresh the red box shows 39, the red byte of the colour set above.
        EXPECT_EQ(harness.page.ColourBox(Channel::Red).GetWindowText(), L"39");
    }
    g_Settings = saved;
}

// "Restore defaults" refreshes the page and starts the transfer at once: the
// boxes' reports of their new numbers arrive during the progress dialog's
// loop and write nothing, nor does anything else then.
TEST_F(LedSetDlgTest, NothingWritesTheSettingsWhileATransferHoldsThem)
{
    g_LightColour = 0x00F927;
    g_LightCustom = 0;
    g_LightPreset = 5;
    const SettingsImage before = g_Settings;
    {
        // While the hold lives, nothing the page handles may write the settings.
        TransferHold hold;
        Page().RefreshFromSettings();
        Type(Channel::Red, L"128");
        harness.Post(WM_SLIDER_POS, 9, kBrightnessSliderId);
        harness.Post(WM_SLIDER_POS, 40, 770);
        Page().SendMessage(WM_COMMAND, MAKEWPARAM(0, BN_CLICKED),
                           reinterpret_cast<LPARAM>(Page().Swatch(2).GetSafeHwnd()));
        PumpThroughPreTranslate();
        EXPECT_EQ(std::memcmp(&g_Settings, &before, sizeof(before)), 0);
        // The controls still follow the refresh during the hold: the green box shows 249.
        EXPECT_EQ(BoxText(Channel::Green), L"249");
    }
    // After the hold ends, typing writes again: red byte 0x27 becomes 0x80 (128), giving 0x00F980.
    Type(Channel::Red, L"128");
    EXPECT_EQ(g_LightColour, 0x00F980u);
}

TEST_F(LedSetDlgTest, SwatchFiveThenTheGreenSlider)
{
    harness.Click(Page().Swatch(2));
    harness.Click(Page().Swatch(5));
    EXPECT_EQ(g_LightColour, 0x00F927u);
    EXPECT_EQ(g_LightPreset, 5);
    EXPECT_EQ(g_LightCustom, 0);
    EXPECT_EQ(Marked(), 5);
    EXPECT_EQ(SliderPositions(), (std::vector<int>{39, 249, 0}));
    EXPECT_EQ(Page().CustomColourButton().GetColor(), RGB(39, 249, 0));

    // A click in the middle of the green track: 255 x 64 / 121.
    harness.Click(Page().ColourSlider(Channel::Green));
    // Moving a slider makes the colour custom and clears the swatch mark.
    EXPECT_EQ(g_LightColour, static_cast<std::uint32_t>(RGB(39, 134, 0)));
    EXPECT_EQ(g_LightCustom, 1);
    EXPECT_EQ(Marked(), -1);
    EXPECT_EQ(SliderPositions(), (std::vector<int>{39, 134, 0}));
    EXPECT_EQ(BoxText(Channel::Red), L"39");
    EXPECT_EQ(BoxText(Channel::Green), L"134");
    EXPECT_EQ(BoxText(Channel::Blue), L"0");
    EXPECT_EQ(Page().CustomColourButton().GetColor(), RGB(39, 134, 0));
}

TEST_F(LedSetDlgTest, TypingInTheRedBoxKeepsTheSwatchMark)
{
    harness.Click(Page().Swatch(5));
    Type(Channel::Red, L"128");
    EXPECT_EQ(BoxText(Channel::Red), L"128");
    // Typing in a box keeps g_LightCustom at 0 and the swatch mark, unlike a slider move.
    EXPECT_EQ(g_LightColour, static_cast<std::uint32_t>(RGB(128, 249, 0)));
    EXPECT_EQ(g_LightCustom, 0);
    EXPECT_EQ(Marked(), 5);
    EXPECT_EQ(SliderPositions(), (std::vector<int>{128, 249, 0}));
    EXPECT_EQ(Page().CustomColourButton().GetColor(), RGB(128, 249, 0));
    // The other boxes hold the swatch's numbers, so moving a slider after
    // it keeps them in the colour.
    EXPECT_EQ(BoxText(Channel::Green), L"249");
    harness.Click(Page().ColourSlider(Channel::Blue));
    EXPECT_EQ(g_LightColour, static_cast<std::uint32_t>(RGB(128, 249, 134)));
    // A number past 255 shows 255.
    Type(Channel::Green, L"300");
    EXPECT_EQ(BoxText(Channel::Green), L"255");
    // The clamped 255 is what gets written, not the typed 300.
    EXPECT_EQ(g_LightColour, static_cast<std::uint32_t>(RGB(128, 255, 134)));
}

TEST_F(LedSetDlgTest, WheelPicksThePixelDrawnUnderThePointer)
{
    harness.Click(Page().Swatch(5));
    // The picture is taken once, after the swatch click, and each pick is compared with the pixel
    // drawn at that point.
    const PagePicture picture = harness.Picture();
    const POINT points[] = {{850, 300}, {800, 360}, {831, 323}};
    for (const POINT& p : points) {
        SCOPED_TRACE(p.x);
        const COLORREF drawn = picture.At(p.x, p.y);
        harness.Post(WM_LBUTTONDOWN, MK_LBUTTON, LParamFromPoint(p));
        harness.Post(WM_LBUTTONUP, 0, LParamFromPoint(p));
        EXPECT_EQ(g_LightColour, static_cast<std::uint32_t>(drawn));
        EXPECT_EQ(g_LightCustom, 1);
        EXPECT_EQ(SliderPositions(),
                  (std::vector<int>{GetRValue(drawn), GetGValue(drawn), GetBValue(drawn)}));
        EXPECT_EQ(BoxText(Channel::Blue), std::to_wstring(GetBValue(drawn)));
        EXPECT_EQ(Page().CustomColourButton().GetColor(), drawn);
    }
    // Not every pick is the same colour: the wheel is drawn there.
    EXPECT_NE(picture.At(850, 300), picture.At(800, 360));
    // The swatch keeps its mark until the next command.
    EXPECT_EQ(Marked(), 5);
    harness.Click(Page().ModeButton(2));
    EXPECT_EQ(Marked(), -1);
    EXPECT_EQ(g_LightMode, 2);

    // Outside the ellipse, inside its rectangle, nothing is picked.
    const std::uint32_t before = g_LightColour;
    // 773,266 lies inside the wheel's rectangle but outside its ellipse, so the press picks
    // nothing.
    harness.Post(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(773, 266));
    EXPECT_EQ(g_LightColour, before);
}

TEST_F(LedSetDlgTest, ButtonsSetModeBodyAndCustom)
{
    harness.Click(Page().Swatch(7));
    harness.Click(Page().ModeButton(1));
    EXPECT_EQ(g_LightMode, 1);
    EXPECT_TRUE(Page().ModeButton(1).GetCheck());
    EXPECT_FALSE(Page().ModeButton(4).GetCheck());
    harness.Click(Page().BodyOffButton());
    EXPECT_EQ(g_LightSwitch, 0);
    EXPECT_TRUE(Page().BodyOffButton().GetCheck());
    EXPECT_FALSE(Page().BodyOnButton().GetCheck());
    // The custom colour button keeps the colour and drops the mark.
    harness.Click(Page().CustomColourButton());
    EXPECT_EQ(g_LightCustom, 1);
    // The custom button keeps swatch 7's colour as it is and only switches to custom mode.
    EXPECT_EQ(g_LightColour, kPresetColours[7]);
    EXPECT_EQ(Marked(), -1);
    // Brightness and frequency sliders, to 0 at their left ends.
    harness.Post(WM_SLIDER_POS, 0, kBrightnessSliderId);
    harness.Post(WM_SLIDER_POS, 0, kFrequencySliderId);
    EXPECT_EQ(g_LightBrightness, 0);
    EXPECT_EQ(g_LightFrequency, 0);
}

TEST_F(LedSetDlgTest, RefreshMendsAPresetOutOfRangeAndLeavesAnUnknownMode)
{
    g_LightCustom = 0;
    // Preset 30 is out of range and is mended to 0; mode 9 is unknown, so mode button 4 stays
    // checked from SetUp.
    g_LightPreset = 30;
    g_LightMode = 9;
    g_LightSwitch = 0;
    g_LightColour = 0x102030;
    Page().RefreshFromSettings();
    PumpThroughPreTranslate();
    EXPECT_EQ(g_LightPreset, 0);
    EXPECT_EQ(Marked(), 0);
    EXPECT_TRUE(Page().ModeButton(4).GetCheck());
    EXPECT_TRUE(Page().BodyOffButton().GetCheck());
    // 0x102030 is red 0x30 (48), green 0x20 (32) and blue 0x10 (16).
    EXPECT_EQ(BoxText(Channel::Red), L"48");
    EXPECT_EQ(BoxText(Channel::Blue), L"16");
    // Refilled boxes write back what the colour holds: nothing changes.
    EXPECT_EQ(g_LightColour, 0x102030u);
}

TEST_F(LedSetDlgTest, HintsForTheControlsUnderThePointer)
{
    const struct {
        POINT at;
        LPARAM code;
    } cases[] = {{{250, 44}, 24},  {{196, 44}, 24}, {{500, 70}, 28},
                 {{600, 326}, 32}, {{600, 44}, 53}, {{350, 143}, 31}};
    for (const auto& c : cases) {
        harness.parent.received.clear();
        harness.Post(WM_MOUSEMOVE, 0, LParamFromPoint(c.at));
        ASSERT_EQ(harness.parent.Count(WM_SHOW_HINT), 1) << c.code;
        EXPECT_EQ(harness.parent.received.back().lp, c.code);
        EXPECT_EQ(harness.parent.received.back().wp, 0u);
    }
    harness.parent.received.clear();
    harness.Post(WM_MOUSEMOVE, 0, MAKELPARAM(831, 323));
    EXPECT_EQ(harness.parent.Count(WM_SHOW_HINT), 0);
}

TEST_F(LedSetDlgTest, SwallowsEnterEscapeSpaceAndF1)
{
    for (WPARAM key : {WPARAM(VK_RETURN), WPARAM(VK_ESCAPE), WPARAM(VK_SPACE), WPARAM(VK_F1)}) {
        harness.Post(WM_KEYDOWN, key, 1);
        // 0xC0000001 sets the previous-state and transition bits with a repeat count of 1, as a
        // real key release carries.
        harness.Post(WM_KEYUP, key, 0xC0000001);
    }
    harness.Post(WM_KEYDOWN, 'A', 1);
    // Only 'A' reaches the page's window procedure; the four keys before it are swallowed before
    // it.
    EXPECT_EQ(harness.page.keys, (std::vector<WPARAM>{'A'}));
    EXPECT_TRUE(::IsWindowVisible(Page()));
}

} // namespace
} // namespace k47
