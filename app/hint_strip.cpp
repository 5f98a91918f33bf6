// SPDX-License-Identifier: MIT
#include "app/hint_strip.h"

#include "config/button_setting.h"
#include "config/hint_codes.h"
#include "config/settings_image.h"
#include "framework/gdi.h"
#include "framework/screen_scale.h"
#include "geometry/layout.h"
#include "platform/win32/wide_text.h"

#include <array>

namespace k47 {

// Height ScalePx(14) at the scale current when this runs, weight 300; the caller owns the returned
// font and must free it.
HFONT CreateHintFont()
{
    return ::CreateFontW(ScalePx(14), 0, 0, 0, 300, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                         OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS,
                         L"MS Shell Dlg");
}

void DrawHintText(HDC dc, HFONT font, const wchar_t* text)
{
    CSelectObject keep(dc, font);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, RGB(83, 97, 103));
    // The layout's text rectangle in client pixels; a length of -1 has DrawTextW read the text up
    // to its terminating null.
    RECT rc = ScaleRect(geometry::kMainHintText);
    ::DrawTextW(dc, text, -1, &rc,
                DT_VCENTER | DT_WORDBREAK | DT_NOCLIP | DT_EDITCONTROL | DT_END_ELLIPSIS);
}

void CHintStrip::Create(HWND window)
{
    m_hWnd = window;
    // The strip's font takes the new handle, made at the scale current now.
    m_font.Attach(CreateHintFont());
}

void CHintStrip::Show(const std::wstring& text)
{
    m_strHint = text;
    // Only the strip's rectangle is invalidated, without erasing; WM_PAINT then paints the
    // backdrop and the hint over it.
    const RECT strip = ScaleRect(geometry::kMainHintStrip);
    ::InvalidateRect(m_hWnd, &strip, FALSE);
}

void CHintStrip::ShowCode(std::int64_t code)
{
    std::array<Text, kHintButtonCount> names;
    for (std::size_t i = 0; i < kHintButtonCount; ++i)
        names[i] = FieldText(g_ButtonSettings[i].szName, kButtonNameUnits);
    Show(WideText(HintText(code, names)));
}

void CHintStrip::Paint(HDC dc) const
{
    // An empty hint draws nothing, so the backdrop alone shows in the strip.
    if (!m_strHint.empty())
        DrawHintText(dc, m_font, m_strHint.c_str());
}

} // namespace k47
