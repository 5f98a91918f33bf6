// SPDX-License-Identifier: MIT
#pragma once
// The lighting page: mode, body light, preset or custom colour (wheel,
// sliders, number boxes), brightness and frequency of g_Settings. It changes
// the settings in memory only; the transfer sends them.

#include "controls/bitmap_edit.h"
#include "controls/color_btn.h"
#include "controls/gdi_bitmap_btn.h"
#include "controls/png_h_slider_bar.h"
#include "framework/gdiplus.h"
#include "pages/common/skin_page.h"
#include "pages/model/lighting_rules.h"

namespace k47 {

class CLedSetDlg : public CSkinPage {
public:
    CLedSetDlg();
    // Sets every control from the lighting of g_Settings.
    void RefreshLighting();
    // Puts the red, green and blue members into the number boxes.
    void FillColourBoxes();
    // Redraws the page and its controls at once.
    void RedrawControls();

    void RefreshFromSettings() override;
    void OnShown() override { RedrawControls(); }

    // The controls and members, for the window tests.
    CColorBtn& CustomColourButton() { return m_btnCustom; }
    CGDIBitmapBtn& ModeButton(int mode) { return m_btnMode[mode - 1]; }
    CGDIBitmapBtn& BodyOnButton() { return m_btnBodyOn; }
    CGDIBitmapBtn& BodyOffButton() { return m_btnBodyOff; }
    CGDIBitmapBtn& Swatch(int k) { return m_btnSwatch[k]; }
    CPngHSliderBar& ColourSlider(Channel c) { return m_sliderColour[static_cast<int>(c)]; }
    CPngHSliderBar& BrightnessSlider() { return m_sliderBrightness; }
    CPngHSliderBar& FrequencySlider() { return m_sliderFrequency; }
    CBitmapEdit& ColourBox(Channel c) { return m_editColour[static_cast<int>(c)]; }
    int ColourMember(Channel c) const { return m_nColour[static_cast<int>(c)]; }

protected:
    BOOL OnInitDialog() override;
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
    bool OnCommand(WPARAM wp, LPARAM lp) override;

private:
    // The page's parts: the modes, body switch and swatches, the effect's
    // sliders, and the colour's sliders and boxes.
    void BuildChoices();
    void BuildEffectSliders();
    void BuildColourControls();
    void AddButton(CGDIBitmapBtn& button, const Rect& rect);
    void AddSlider(CPngHSliderBar& slider, unsigned id, const Rect& rect, const Rect& map, int max);
    void ShowColour(std::uint32_t colour);
    void MoveColourSliders();
    void OnSliderPos(int v, unsigned id);
    void OnEditChanged(HWND box);
    void OnWheelPick(POINT pt);

    // The normal picture through the image library while the controls are
    // built: sliders and number boxes cut their backgrounds from it.
    CGdipBitmap m_imgNormal;
    CColorBtn m_btnCustom;
    CGDIBitmapBtn m_btnMode[5];
    CGDIBitmapBtn m_btnBodyOn;
    CGDIBitmapBtn m_btnBodyOff;
    CGDIBitmapBtn m_btnSwatch[kPresetCount];
    CPngHSliderBar m_sliderFrequency;
    CPngHSliderBar m_sliderBrightness;
    CPngHSliderBar m_sliderColour[3];
    CBitmapEdit m_editColour[3];
    // What the sliders and boxes exchange with: red, green, blue 0-255.
    int m_nColour[3] = {0, 0, 0};
    int m_nBrightness = 0;
    int m_nFrequency = 0;
};

} // namespace k47
