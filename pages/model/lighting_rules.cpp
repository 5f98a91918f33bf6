// SPDX-License-Identifier: MIT
#include "pages/model/lighting_rules.h"

#include "pages/model/lighting_layout.h"

#include <iterator>

namespace k47 {

Rect SwatchRect(int k)
{
    // Swatch k is preset k, so this order must match kPresetColours.
    static constexpr Rect kSwatches[] = {
        geometry::kLightingSwatch0,  geometry::kLightingSwatch1,  geometry::kLightingSwatch2,
        geometry::kLightingSwatch3,  geometry::kLightingSwatch4,  geometry::kLightingSwatch5,
        geometry::kLightingSwatch6,  geometry::kLightingSwatch7,  geometry::kLightingSwatch8,
        geometry::kLightingSwatch9,  geometry::kLightingSwatch10, geometry::kLightingSwatch11,
        geometry::kLightingSwatch12, geometry::kLightingSwatch13, geometry::kLightingSwatch14,
        geometry::kLightingSwatch15, geometry::kLightingSwatch16, geometry::kLightingSwatch17,
        geometry::kLightingSwatch18, geometry::kLightingSwatch19, geometry::kLightingSwatch20,
        geometry::kLightingSwatch21, geometry::kLightingSwatch22, geometry::kLightingSwatch23,
        geometry::kLightingSwatch24, geometry::kLightingSwatch25};
    // The build fails if the swatch table and kPresetCount ever differ in length.
    static_assert(std::size(kSwatches) == std::size_t(kPresetCount));
    // Any k outside the table gives an empty Rect.
    return k >= 0 && k < int(std::size(kSwatches)) ? kSwatches[k] : Rect{};
}

bool InWheel(int x, int y)
{
    // Doubled coordinates keep the pixel centre and the ellipse's centre whole.
    const std::int64_t w = kWheelRect.Width();
    const std::int64_t h = kWheelRect.Height();
    const std::int64_t dx = 2 * std::int64_t(x) + 1 - (kWheelRect.left + kWheelRect.right);
    const std::int64_t dy = 2 * std::int64_t(y) + 1 - (kWheelRect.top + kWheelRect.bottom);
    // Tests pixel (x, y) at its centre against the ellipse inscribed in kWheelRect: (dx/w)² +
    // (dy/h)² ≤ 1, multiplied through by w²h² so no division is needed. With kWheelRect
    // {0,0,100,100}, pixel (99,50) gives dx 99 and dy 1, so 98,020,000 ≤ 100,000,000 and it is
    // inside. Pixel (0,0) gives 196,020,000 and is outside. 64-bit arithmetic keeps w²h² from
    // overflowing.
    return dx * dx * h * h + dy * dy * w * w <= w * w * h * h;
}

void ApplyCommand(SettingsImage& s, LightingCommand command, int value)
{
    switch (command) {
    case LightingCommand::Swatch:
        // An out-of-range swatch leaves the colour, the preset and the custom flag all unchanged.
        if (value < 0 || value >= kPresetCount)
            return;
        s.LightColour = kPresetColours[static_cast<std::size_t>(value)];
        s.LightPreset = value;
        s.LightCustom = 0;
        return;
    case LightingCommand::CustomColour:
        // Only marks the colour as custom; the colour itself stays as it is.
        s.LightCustom = 1;
        return;
    case LightingCommand::Mode:
        // Stored without a range check; RefreshView shows any mode outside 1-5 as 0.
        s.LightMode = value;
        return;
    case LightingCommand::BodyOn:
        s.LightSwitch = 1;
        return;
    case LightingCommand::BodyOff:
        s.LightSwitch = 0;
        return;
    }
}

LightingView RefreshView(SettingsImage& s)
{
    LightingView view;
    // Takes s by reference because a bad preset is reset to 0 here. For example, preset 30 with
    // custom 0 becomes 0, and swatch 0 is marked. While custom is set, the preset is neither
    // checked nor marked.
    if (s.LightCustom == 0) {
        // A negative index would reach outside the swatches as surely as 26.
        if (s.LightPreset < 0 || s.LightPreset >= kPresetCount)
            s.LightPreset = 0;
        view.markedSwatch = s.LightPreset;
    }
    view.colour = s.LightColour;
    view.red = ChannelOf(s.LightColour, Channel::Red);
    view.green = ChannelOf(s.LightColour, Channel::Green);
    view.blue = ChannelOf(s.LightColour, Channel::Blue);
    view.brightness = s.LightBrightness;
    view.frequency = s.LightFrequency;
    view.markedMode = s.LightMode >= 1 && s.LightMode <= 5 ? s.LightMode : 0;
    view.bodyOn = s.LightSwitch == 1;
    return view;
}

unsigned SliderOf(Channel c)
{
    // Assumes the red, green and blue ids are consecutive in the Channel enum's order.
    // ChannelOfSlider and ChannelOfBox invert this mapping.
    return kRedSliderId + static_cast<unsigned>(c);
}

unsigned BoxOf(Channel c)
{
    return kRedBoxId + static_cast<unsigned>(c);
}

bool ChannelOfSlider(unsigned id, Channel& c)
{
    // On false, c is left as the caller passed it.
    if (id < kRedSliderId || id > kBlueSliderId)
        return false;
    c = static_cast<Channel>(id - kRedSliderId);
    return true;
}

bool ChannelOfBox(unsigned id, Channel& c)
{
    if (id < kRedBoxId || id > kBlueBoxId)
        return false;
    c = static_cast<Channel>(id - kRedBoxId);
    return true;
}

SliderEffect ApplySliderMove(SettingsImage& s, unsigned sliderId, int v)
{
    Channel c{};
    // Colour sliders are matched before brightness and frequency. v is truncated to 8 bits, so 300
    // becomes 44.
    if (ChannelOfSlider(sliderId, c)) {
        s.LightColour = WithChannel(s.LightColour, c, static_cast<std::uint8_t>(v));
        s.LightCustom = 1;
        return SliderEffect::Colour;
    }
    if (sliderId == kBrightnessSliderId) {
        // Brightness and frequency are stored unchecked and leave the custom flag alone.
        s.LightBrightness = v;
        return SliderEffect::Brightness;
    }
    if (sliderId == kFrequencySliderId) {
        s.LightFrequency = v;
        return SliderEffect::Frequency;
    }
    // Any other id changes nothing.
    return SliderEffect::None;
}

void ApplyColourBox(SettingsImage& s, Channel c, int value)
{
    // Unlike a colour slider, a typed channel value does not set LightCustom.
    s.LightColour = WithChannel(s.LightColour, c, static_cast<std::uint8_t>(value));
}

void ApplyWheelPick(SettingsImage& s, std::uint32_t colour)
{
    // Keeps the low 24 bits, so 0xFF123456 becomes 0x123456.
    s.LightColour = colour & 0xFFFFFFu;
    s.LightCustom = 1;
}

const std::vector<HintTarget>& LightingHintTargets()
{
    using namespace lighting;
    // Built once on the first call. The three colour sliders share one code. The custom colour
    // control and the three channel boxes are not listed, so they show no hint.
    static const std::vector<HintTarget> targets = {
        {kMode4, hint::kLightSpectrum},
        {kMode3, hint::kLightApmBreathing},
        {kMode2, hint::kLightBreathing},
        {kMode1, hint::kLightSteady},
        {kFrequencySlider, hint::kLightFrequency},
        {kBrightnessSlider, hint::kLightBrightness},
        {kBodyOn, hint::kLightBodyOn},
        {kBodyOff, hint::kLightBodyOff},
        {kRedSlider, hint::kLightCustomColour},
        {kGreenSlider, hint::kLightCustomColour},
        {kBlueSlider, hint::kLightCustomColour},
        {kMode5, hint::kLightOff},
    };
    return targets;
}

} // namespace k47
