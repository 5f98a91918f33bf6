// SPDX-License-Identifier: MIT
#include "pages/model/lighting_rules.h"

#include <gtest/gtest.h>

namespace k47 {
namespace {

// Builds a settings image from the given lighting fields, with brightness fixed at 5 and frequency
// at 3, so tests can check that those stay put.
SettingsImage Lighting(std::uint32_t colour, int custom, int preset, int mode, int body)
{
    SettingsImage s{};
    s.LightColour = colour;
    s.LightCustom = custom;
    s.LightPreset = preset;
    s.LightMode = mode;
    s.LightSwitch = body;
    s.LightBrightness = 5;
    s.LightFrequency = 3;
    return s;
}

TEST(LightingRules, PresetColoursHoldTheirRedGreenBlue)
{
    const std::uint8_t rgb[kPresetCount][3] = {
        {250, 5, 126},  {250, 18, 0},   {248, 121, 1},  {249, 237, 0},  {193, 240, 9},
        {39, 249, 0},   {24, 164, 42},  {19, 231, 147}, {13, 233, 223}, {1, 193, 250},
        {5, 142, 250},  {0, 111, 249},  {36, 0, 248},   {90, 24, 227},  {127, 27, 226},
        {193, 24, 226}, {230, 250, 84}, {0, 185, 48},   {250, 99, 125}, {196, 59, 35},
        {222, 3, 22},   {23, 122, 173}, {0, 185, 18},   {74, 90, 192},  {111, 78, 238},
        {1, 84, 185},
    };
    // Colours keep red in the low byte, green in the next and blue in the third; for example,
    // preset 5, {39, 249, 0}, is 0x00F927. The top byte is zero in every preset.
    for (int k = 0; k < kPresetCount; ++k) {
        SCOPED_TRACE(k);
        const std::uint32_t c = kPresetColours[static_cast<std::size_t>(k)];
        EXPECT_EQ(ChannelOf(c, Channel::Red), rgb[k][0]);
        EXPECT_EQ(ChannelOf(c, Channel::Green), rgb[k][1]);
        EXPECT_EQ(ChannelOf(c, Channel::Blue), rgb[k][2]);
        EXPECT_EQ(c >> 24, 0u);
    }
}

TEST(LightingRules, SwatchesLieInSevenColumnsAndFourRows)
{
    const int xs[7] = {140, 180, 220, 260, 300, 339, 379};
    const int ys[4] = {256, 297, 338, 379};
    for (int k = 0; k < kPresetCount; ++k) {
        SCOPED_TRACE(k);
        const Rect r = SwatchRect(k);
        // Swatch k sits in column k % 7 and row k / 7 and is 31 wide by 32 high. Columns step 40
        // pixels, except 39 between the fifth and sixth.
        EXPECT_EQ(r, (Rect{xs[k % 7], ys[k / 7], xs[k % 7] + 31, ys[k / 7] + 32}));
    }
    // The last row holds 21 to 25.
    EXPECT_EQ(SwatchRect(21).left, 140);
    EXPECT_EQ(SwatchRect(25), (Rect{300, 379, 331, 411}));
}

TEST(LightingRules, SwatchFiveThenGreenSliderMakesTheColourCustom)
{
    SettingsImage s = Lighting(0x0000FF, 1, 0, 4, 1);
    // A swatch copies its preset colour, records the preset and clears the custom flag. The view
    // then marks swatch 5 and splits the colour into channels.
    ApplyCommand(s, LightingCommand::Swatch, 5);
    EXPECT_EQ(s.LightColour, 0x00F927u);
    EXPECT_EQ(s.LightPreset, 5);
    EXPECT_EQ(s.LightCustom, 0);
    LightingView view = RefreshView(s);
    EXPECT_EQ(view.markedSwatch, 5);
    EXPECT_EQ((std::array<int, 3>{view.red, view.green, view.blue}),
              (std::array<int, 3>{39, 249, 0}));

    // Green 100 replaces the middle byte with 0x64, giving 0x006427. It also marks the colour
    // custom, which unmarks every swatch.
    EXPECT_EQ(ApplySliderMove(s, kGreenSliderId, 100), SliderEffect::Colour);
    EXPECT_EQ(s.LightColour, 0x006427u);
    EXPECT_EQ(s.LightCustom, 1);
    view = RefreshView(s);
    EXPECT_EQ(view.markedSwatch, -1);
    EXPECT_EQ(view.green, 100);
}

TEST(LightingRules, NumberBoxChangesItsByteAndKeepsThePreset)
{
    SettingsImage s = Lighting(0, 1, 0, 1, 1);
    ApplyCommand(s, LightingCommand::Swatch, 5);
    // A number box changes one channel, so red 128 gives 0x00F980. Unlike a slider, it leaves
    // custom clear, so swatch 5 stays marked.
    ApplyColourBox(s, Channel::Red, 128);
    EXPECT_EQ(s.LightColour, 0x00F980u);
    EXPECT_EQ(s.LightCustom, 0);
    EXPECT_EQ(RefreshView(s).markedSwatch, 5);
    ApplyColourBox(s, Channel::Blue, 7);
    EXPECT_EQ(s.LightColour, 0x07F980u);
}

TEST(LightingRules, SliderMovesByControl)
{
    struct Case {
        unsigned id;
        int v;
        SliderEffect effect;
        std::uint32_t colour;
        int brightness;
        int frequency;
        int custom;
    };
    // Each case starts from colour 0x332211, preset 2 and custom 0. Colour sliders set custom to 1
    // and keep only the value's low byte, so 0x1AB writes 0xAB to blue. Brightness and frequency
    // write only their own field, and the unknown id 775 changes nothing.
    const Case cases[] = {
        {kRedSliderId, 255, SliderEffect::Colour, 0x3322FF, 5, 3, 1},
        {kGreenSliderId, 0, SliderEffect::Colour, 0x330011, 5, 3, 1},
        {kBlueSliderId, 0x1AB, SliderEffect::Colour, 0xAB2211, 5, 3, 1}, // low byte
        {kBrightnessSliderId, 0, SliderEffect::Brightness, 0x332211, 0, 3, 0},
        {kFrequencySliderId, 0, SliderEffect::Frequency, 0x332211, 5, 0, 0},
        {kFrequencySliderId, 5, SliderEffect::Frequency, 0x332211, 5, 5, 0},
        {775, 9, SliderEffect::None, 0x332211, 5, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        SettingsImage s = Lighting(0x332211, 0, 2, 2, 1);
        EXPECT_EQ(ApplySliderMove(s, c.id, c.v), c.effect);
        EXPECT_EQ(s.LightColour, c.colour);
        EXPECT_EQ(s.LightBrightness, c.brightness);
        EXPECT_EQ(s.LightFrequency, c.frequency);
        EXPECT_EQ(s.LightCustom, c.custom);
        EXPECT_EQ(s.LightPreset, 2);
    }
}

TEST(LightingRules, CommandsSetModeBodyAndCustom)
{
    SettingsImage s = Lighting(0x123456, 0, 3, 1, 0);
    // Custom colour only raises the flag; the colour and the preset stay as they were.
    ApplyCommand(s, LightingCommand::CustomColour, 0);
    EXPECT_EQ(s.LightCustom, 1);
    EXPECT_EQ(s.LightColour, 0x123456u);
    EXPECT_EQ(s.LightPreset, 3);
    for (int mode = 1; mode <= 5; ++mode) {
        ApplyCommand(s, LightingCommand::Mode, mode);
        EXPECT_EQ(s.LightMode, mode);
        EXPECT_EQ(RefreshView(s).markedMode, mode);
    }
    // BodyOn and BodyOff write 1 and 0 to LightSwitch, which the view reads back as bodyOn.
    ApplyCommand(s, LightingCommand::BodyOn, 0);
    EXPECT_EQ(s.LightSwitch, 1);
    EXPECT_TRUE(RefreshView(s).bodyOn);
    ApplyCommand(s, LightingCommand::BodyOff, 0);
    EXPECT_EQ(s.LightSwitch, 0);
    EXPECT_FALSE(RefreshView(s).bodyOn);
    // A swatch outside the table changes nothing.
    ApplyCommand(s, LightingCommand::Swatch, 26);
    EXPECT_EQ(s.LightCustom, 1);
    EXPECT_EQ(s.LightColour, 0x123456u);
}

TEST(LightingRules, RefreshMendsStoredValuesOutsideTheirRanges)
{
    struct Case {
        int custom, preset, mode, body;
        int wantPreset, wantSwatch, wantMode;
        bool wantBody;
    };
    // For a non-custom colour, a preset outside 0 to 25 is stored back as 0. A mode outside 1 to 5
    // shows as 0, and LightSwitch counts as on only when it is 1, so 2 reads as off. For a custom
    // colour no swatch is marked, whatever the preset.
    const Case cases[] = {
        {0, 25, 5, 1, 25, 25, 5, true}, {0, 26, 1, 1, 0, 0, 1, true},
        {0, -1, 3, 0, 0, 0, 3, false},  {0, 1000, 0, 2, 0, 0, 0, false},
        {1, 40, 6, 1, 40, -1, 0, true}, // custom: the preset is left alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        SettingsImage s = Lighting(0x010203, c.custom, c.preset, c.mode, c.body);
        const LightingView v = RefreshView(s);
        EXPECT_EQ(s.LightPreset, c.wantPreset);
        EXPECT_EQ(v.markedSwatch, c.wantSwatch);
        EXPECT_EQ(v.markedMode, c.wantMode);
        EXPECT_EQ(v.bodyOn, c.wantBody);
        EXPECT_EQ(v.colour, 0x010203u);
        EXPECT_EQ(v.brightness, 5);
        EXPECT_EQ(v.frequency, 3);
    }
}

TEST(LightingRules, WheelIsTheEllipseInscribedInItsRectangle)
{
    struct Case {
        int x, y;
        bool inside;
    };
    // The wheel's box runs from x 771 to 890 and y 264 to 382. Points on the axes reach those
    // edges, but the box's corners and (780, 275) near the top-left fall outside the ellipse.
    const Case cases[] = {
        {831, 323, true},  {771, 323, true},  {770, 323, false}, {890, 323, true},
        {891, 323, false}, {831, 264, true},  {831, 263, false}, {831, 382, true},
        {831, 383, false}, {771, 264, false}, {890, 382, false}, {780, 275, false},
        {800, 290, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(InWheel(c.x, c.y), c.inside);
    }
    SettingsImage s = Lighting(0x112233, 0, 4, 1, 1);
    // The picked value's top byte 0xFF is dropped and the colour is marked custom, so no swatch
    // stays marked.
    ApplyWheelPick(s, 0xFF40C020);
    EXPECT_EQ(s.LightColour, 0x40C020u);
    EXPECT_EQ(s.LightCustom, 1);
    EXPECT_EQ(RefreshView(s).markedSwatch, -1);
}

TEST(LightingRules, HintsOfTheControlsUnderThePointer)
{
    struct Case {
        int x, y;
        std::vector<HintCode> codes;
    };
    // Hint boxes grow by one pixel, so x 196 and 309 still hit the box spanning 197 to 308, while
    // 195 and 310 miss. The swatch at (183, 219) and the wheel centre give no hint.
    const Case cases[] = {
        {250, 44, {24}},  {196, 44, {24}},  {195, 44, {}},    {309, 52, {24}},  {310, 52, {}},
        {400, 40, {25}},  {220, 75, {26}},  {220, 110, {27}}, {500, 70, {28}},  {500, 105, {29}},
        {220, 143, {30}}, {350, 143, {31}}, {600, 280, {32}}, {600, 326, {32}}, {600, 371, {32}},
        {600, 44, {53}},  {183, 219, {}},   {831, 323, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(HintCodesAt(LightingHintTargets(), Point{c.x, c.y}), c.codes);
    }
}

} // namespace
} // namespace k47
