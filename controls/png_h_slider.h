// SPDX-License-Identifier: MIT
#pragma once
// The thumb of a picture slider: a small window drawn from a PNG, shaped to
// it by the colour of its corner pixel, dragged along its track.

#include "controls/model/geometry.h"
#include "framework/gdi.h"
#include "framework/gdiplus.h"
#include "framework/wnd.h"

#include <memory>

namespace k47 {

class CPngHSlider : public CWnd {
public:
    // Creates the thumb on the track (parent bar coordinates), sitting on its
    // bottom edge; range 1..10, enabled.
    bool Create(const wchar_t* picturePath, HWND parentBar, UINT id, const RECT& track);
    // Stores v (the minimum when v is outside the range) and moves the thumb.
    void SetPos(int v);
    int GetPos() const { return m_nPos; }
    // The range of positions, where a drag ends too; the thumb keeps its
    // position, clamped to it.
    void SetRange(int min, int max);
    int GetMin() const { return m_nMin; }
    int GetMax() const { return m_nMax; }
    // A drag stops at low and high (inside the range) until ClearLimits.
    void SetLimits(int low, int high);
    void ClearLimits() { m_bLimitMode = FALSE; }
    // The thumb sits on the track's top edge instead of its bottom.
    void SetTopAligned(bool top);
    // Whether a press starts a drag, and whether moves are heard at all.
    void EnableDrag(bool enable) { m_bEnabled = enable; }
    void SetDisabled(bool disabled) { m_bDisabled = disabled; }

protected:
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    void OnMouseMove(POINT pt);
    void Shape();

    BOOL m_bLimitMode = FALSE;
    BOOL m_bTopAligned = FALSE;
    int m_nMin = 1;
    int m_nMax = 10;
    int m_nLowLimit = 1;
    int m_nHighLimit = 10;
    BOOL m_bEnabled = TRUE;
    BOOL m_bDisabled = FALSE;
    UINT m_nID = 0;
    // Shared with the other sliders of the same picture.
    std::shared_ptr<const CGdipBitmap> m_imgThumb;
    int m_nWidth = 0;
    int m_nHeight = 0;
    BOOL m_bDragging = FALSE;
    RECT m_rcTrack{0, 0, 0, 0};
    POINT m_ptDragStart{0, 0};
    HWND m_hParentBar = nullptr;
    int m_nPos = 0;
};

} // namespace k47
