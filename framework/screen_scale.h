// SPDX-License-Identifier: MIT
#pragma once
#include "controls/model/display_scale.h"
#include "framework/win32.h"

namespace k47 {

// The dots per inch Windows gives a window (per monitor where the system
// says so), or the system's where it cannot tell; 96 where neither answers.
int WindowDpi(HWND wnd);
int SystemDpi();

// The scale the program lays out and draws at: one of the picture sets'.
// It is set at start-up from the screen's scale and again when the main
// window moves to a screen of another scale.
DisplayScale CurrentScale();
void SetCurrentScale(int screenDpi);

// The layout's places at the current scale, as Windows has them.
inline int ScalePx(int value)
{
    return CurrentScale().Px(value);
}
inline RECT ScaleRect(const Rect& r)
{
    const Rect s = CurrentScale().Of(r);
    return RECT{s.left, s.top, s.right, s.bottom};
}
inline POINT ScalePoint(const Point& p)
{
    const Point s = CurrentScale().Of(p);
    return POINT{s.x, s.y};
}
// A font size in points for a DC, whose points follow the DC's own dots per
// inch: the size that gives the layout's pixels at the current scale.
inline float ScalePoints(HDC dc, float points)
{
    const int dcDpi = dc ? ::GetDeviceCaps(dc, LOGPIXELSY) : 0;
    return dcDpi > 0 ? points * static_cast<float>(CurrentScale().dpi) / static_cast<float>(dcDpi)
                     : points;
}

// A rectangle of the layout that becomes the window's at the current scale
// where it is used as a RECT.
struct LayoutPlace {
    Rect rect;
    operator RECT() const { return ScaleRect(rect); }
};

// A point measured in a window at the current scale, back in the layout's
// pixels, for the portable hit tests.
inline Point UnscalePoint(POINT p)
{
    const DisplayScale scale = CurrentScale();
    return Point{scale.Unscaled(p.x), scale.Unscaled(p.y)};
}

} // namespace k47
