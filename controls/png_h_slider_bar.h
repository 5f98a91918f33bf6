// SPDX-License-Identifier: MIT
#pragma once
// A horizontal picture slider: the track shows the part of the page picture
// under it and hosts the thumb; a click on the track moves the thumb there.

#include "controls/png_h_slider.h"

#include <string>

namespace k47 {

class CPngHSliderBar : public CWnd {
public:
    // Creates the track at rect in the parent page with range 0..10, and the
    // thumb from the picture file on it.
    bool Create(const wchar_t* thumbPath, HWND parent, UINT id, const RECT& rect);
    // The track picture; the bar owns it.
    void SetBackground(CGdipBitmap&& image);
    // Enables or disables clicks on the track and drags of the thumb.
    BOOL EnableWindow(BOOL enable);

    // The range of the bar and its thumb, set in one place.
    void SetRange(int min, int max);
    // The mapping rectangle: a click at its left edge means the minimum, at
    // its right edge the maximum (the x of the click as the bar receives it).
    void SetMapRect(const RECT& rc) { m_rcMap = rc; }
    int GetPos() const { return m_Slider.GetPos(); }
    void SetPos(int v) { m_Slider.SetPos(v); }
    CPngHSlider& Thumb() { return m_Slider; }
    const CPngHSlider& Thumb() const { return m_Slider; }

protected:
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    void OnPaint();
    void OnLButtonDown(POINT pt);

    RECT m_rcMap{0, 0, 0, 0};
    int m_nMin = 0;
    int m_nMax = 10;
    CPngHSlider m_Slider;
    UINT m_nID = 0;
    CGdipBitmap m_imgBackground;
    int m_nThumbWidth = 0;
    int m_nThumbHeight = 0;
    std::wstring m_strThumbPath;
    RECT m_rcWindow{0, 0, 0, 0};
    HWND m_hParent = nullptr;
    BOOL m_bDisabled = FALSE;
};

} // namespace k47
