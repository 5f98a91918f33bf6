// SPDX-License-Identifier: MIT
#pragma once
#include "controls/model/geometry.h"

namespace k47 {

// The dots per inch of 100 %.
constexpr int kBaseDpi = 96;

// The scales the skin generator draws a picture set for, in dots per inch:
// 100, 125, 150, 175 and 200 %.
constexpr int kPictureSetDpis[] = {96, 120, 144, 168, 192};

// The picture set for a screen of `dpi`: the largest set not above it, so
// the window never outgrows what the screen's scale asks; 100 % below it.
int PictureSetDpi(int dpi);

// The set's folder under skins\, with its trailing separator: "" at 100 %
// (the pictures as they always were), "150\\" at 150 %.
const wchar_t* PictureSetFolder(int setDpi);

// A length, place or rectangle of the layout (drawn at 100 %) at `dpi`.
// Each edge is scaled on its own, rounding half up, so that rectangles that
// touch at 100 % touch at every scale; the skin generator rounds the same
// way, so the code's rectangles meet the pictures' pixels.
struct DisplayScale {
    int dpi = kBaseDpi;

    int Px(int value) const;
    Point Of(Point p) const { return {Px(p.x), Px(p.y)}; }
    Rect Of(const Rect& r) const { return {Px(r.left), Px(r.top), Px(r.right), Px(r.bottom)}; }
    // A length the program measured at this scale, back at 100 %.
    int Unscaled(int value) const;
    int Percent() const { return Px(100); }
    bool IsBase() const { return dpi == kBaseDpi; }
};

} // namespace k47
