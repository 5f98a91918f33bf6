// SPDX-License-Identifier: MIT
#pragma once
// The lighting page's decisions over the lighting part of the settings: the
// preset colours, what each command, slider move, number box and wheel pick
// does to them, what the controls show after a refresh, where the wheel is
// and which hints the pointer asks for.

#include <array>
#include <cstdint>
#include <vector>

#include "config/settings_image.h"
#include "controls/model/geometry.h"
#include "geometry/layout.h"
#include "pages/model/hint_targets.h"

namespace k47 {

constexpr int kPresetCount = 26;

// The preset colours by index, COLORREF (red in the low byte).
constexpr std::array<std::uint32_t, kPresetCount> kPresetColours = {
    0x7E05FA, 0x0012FA, 0x0179F8, 0x00EDF9, 0x09F0C1, 0x00F927, 0x2AA418, 0x93E713, 0xDFE90D,
    0xFAC101, 0xFA8E05, 0xF96F00, 0xF80024, 0xE3185A, 0xE21B7F, 0xE218C1, 0x54FAE6, 0x30B900,
    0x7D63FA, 0x233BC4, 0x1603DE, 0xAD7A17, 0x12B900, 0xC05A4A, 0xEE4E6F, 0xB95401,
};

// Control IDs of the sliders and number boxes; they come back in
// WM_SLIDER_POS and WM_EDIT_CHANGED.
constexpr unsigned kRedSliderId = 769;
constexpr unsigned kGreenSliderId = 770;
constexpr unsigned kBlueSliderId = 771;
constexpr unsigned kRedBoxId = 772;
constexpr unsigned kGreenBoxId = 773;
constexpr unsigned kBlueBoxId = 774;
constexpr unsigned kBrightnessSliderId = 777;
constexpr unsigned kFrequencySliderId = 778;

constexpr int kBrightnessMax = 10;
// The frequency slider starts at 0 like the brightness one; the mouse is sent
// whatever it shows.
constexpr int kFrequencyMax = 5;
constexpr int kColourMax = 255;

enum class Channel { Red = 0, Green = 1, Blue = 2 };

constexpr std::uint8_t ChannelOf(std::uint32_t colour, Channel c)
{
    return static_cast<std::uint8_t>(colour >> (8 * static_cast<int>(c)));
}
// colour with one byte replaced, the others kept.
constexpr std::uint32_t WithChannel(std::uint32_t colour, Channel c, std::uint8_t value)
{
    const int shift = 8 * static_cast<int>(c);
    return (colour & ~(0xFFu << shift)) | (std::uint32_t(value) << shift);
}

// Swatch k of the layout: column k mod 7 at x = 140 + 40 c (one pixel less
// from the sixth column on), row k div 7 at y = 256 + 41 r, 31 x 32 pixels;
// empty outside 0 to kPresetCount - 1.
Rect SwatchRect(int k);

// The colour wheel is the ellipse inscribed in this rectangle of the page.
constexpr Rect kWheelRect = geometry::kLightingWheel;
// True when the pixel (x, y) lies in the wheel (its centre inside the ellipse).
bool InWheel(int x, int y);

// What a page button does.
enum class LightingCommand { Swatch, CustomColour, Mode, BodyOn, BodyOff };

// Applies a button: swatch index (0-25) or mode (1-5) in value.
void ApplyCommand(SettingsImage& s, LightingCommand command, int value);

// What the controls show after a refresh.
struct LightingView {
    int markedSwatch = -1; // -1 when the colour is custom
    std::uint32_t colour = 0;
    int red = 0, green = 0, blue = 0;
    int brightness = 0, frequency = 0;
    int markedMode = 0; // 1-5; 0 leaves the mode buttons as they are
    bool bodyOn = false;
};

// The refresh: a stored preset outside 0-25 becomes 0 first.
LightingView RefreshView(SettingsImage& s);

// What a slider move changed.
enum class SliderEffect { None, Colour, Brightness, Frequency };

// A slider at position v: a colour slider puts the low byte of v into its
// byte and makes the colour custom; brightness and frequency take v.
SliderEffect ApplySliderMove(SettingsImage& s, unsigned sliderId, int v);

// The colour slider or number box of a channel, and the channel of a
// colour slider or box ID (false when it is neither).
unsigned SliderOf(Channel c);
unsigned BoxOf(Channel c);
bool ChannelOfSlider(unsigned id, Channel& c);
bool ChannelOfBox(unsigned id, Channel& c);

// A number box's value put into its byte: custom and the swatch mark stay.
void ApplyColourBox(SettingsImage& s, Channel c, int value);

// A wheel pick: the colour becomes custom.
void ApplyWheelPick(SettingsImage& s, std::uint32_t colour);

// The controls that show hints, in the order they are asked.
const std::vector<HintTarget>& LightingHintTargets();

} // namespace k47
