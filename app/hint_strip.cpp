// SPDX-License-Identifier: MIT
#include "app/hint_strip.h"

#include "framework/gdi.h"
#include "geometry/layout.h"

namespace k47 {

HFONT CreateHintFont()
{
    return ::CreateFontW(14, 0, 0, 0, 300, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, L"MS Shell Dlg");
}

void DrawHintText(HDC dc, HFONT font, const wchar_t* text)
{
    CSelectObject keep(dc, font);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, RGB(83, 97, 103));
    RECT rc = geometry::ToRect<RECT>(geometry::kMainHintText);
    ::DrawTextW(dc, text, -1, &rc,
                DT_VCENTER | DT_WORDBREAK | DT_NOCLIP | DT_EDITCONTROL | DT_END_ELLIPSIS);
}

} // namespace k47
