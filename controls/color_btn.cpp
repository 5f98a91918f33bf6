// SPDX-License-Identifier: MIT
#include "controls/color_btn.h"

#include "controls/gdi_bitmap_btn.h"
#include "controls/model/button_face.h"
#include "framework/gdi.h"
#include "framework/gdiplus.h"
#include "framework/msg.h"

namespace k47 {

bool CColorBtn::Create(HWND parent, const RECT& rect)
{
    // BS_OWNERDRAW hands all painting to DrawItem. Control ID 0 means the parent cannot tell
    // swatches apart by ID.
    return CButton::Create(L"", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, rect, parent, 0);
}

void CColorBtn::SetColor(COLORREF colour)
{
    // An unchanged value returns early, with no redraw. SetSelected and SetOutline do the same.
    if (colour == m_crColor)
        return;
    m_crColor = colour;
    Invalidate(false);
}

void CColorBtn::SetSelected(bool selected)
{
    if (selected == m_bSelected)
        return;
    m_bSelected = selected;
    Invalidate(false);
}

void CColorBtn::SetOutline(bool outline)
{
    if (outline == m_bOutline)
        return;
    m_bOutline = outline;
    Invalidate(false);
}

bool CColorBtn::PreTranslateMessage(MSG& msg)
{
    // The tooltip sees each message before the button handles it.
    m_ToolTip.Relay(m_hWnd, msg);
    return CButton::PreTranslateMessage(msg);
}

void CColorBtn::PreSubclassWindow()
{
    // Removing the tab stop keeps the swatch out of keyboard focus order.
    ModifyStyle(WS_TABSTOP, 0);
}

LRESULT CColorBtn::WndProc(UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_KILLFOCUS: {
        // The default handling runs first, and only then is hover state dropped.
        const LRESULT r = DefWindowProc(msg, wp, lp);
        m_hover.OnKillFocus(m_hWnd);
        return r;
    }
    case WM_MOUSEMOVE: {
        const LRESULT r = DefWindowProc(msg, wp, lp);
        const auto flags = static_cast<UINT>(wp);
        const POINT pt = PointFromLParam(lp);
        // A move with the left button held does not start hover, which covers a press that began
        // elsewhere. A swatch already in hover keeps tracking.
        if ((flags & MK_LBUTTON) && !m_hover.IsHover())
            return r;
        m_hover.OnMouseMove(m_hWnd, flags, pt);
        ForwardMouseMove(m_hWnd, flags, pt);
        return r;
    }
    case WM_CAPTURECHANGED:
        m_hover.OnCaptureChanged(m_hWnd);
        return DefWindowProc(msg, wp, lp);
    case WM_MOUSELEAVE:
        m_hover.OnMouseLeave(m_hWnd);
        ForwardPointerLeave(m_hWnd);
        return 0;
    // DrawItem fills the whole client area, so erasing first would only flicker.
    case WM_ERASEBKGND:
        return 0;
    case WM_LBUTTONDBLCLK:
        // A quick second click is a click like the first.
        return DefWindowProc(m_quickClick.OnDoubleClick(), wp, lp);
    default:
        return CButton::WndProc(msg, wp, lp);
    }
}

void CColorBtn::DrawItem(const DRAWITEMSTRUCT& dis)
{
    const RECT rc = GetClientRect();
    const int w = rc.right;
    const int h = rc.bottom;
    HDC dc = dis.hDC;
    COffscreenDC off(dc, w, h);
    {
        CGdipGraphics g(off);
        // COLORREF stores 0x00BBGGRR; this builds opaque ARGB. Example: RGB(255, 128, 0) gives
        // 0xFFFF8000.
        const std::uint32_t fill = 0xFF000000u | (GetRValue(m_crColor) << 16) |
                                   (GetGValue(m_crColor) << 8) | GetBValue(m_crColor);
        g.FillRectangle(fill, 0, 0, w, h);
        if (m_bOutline) {
            // The outline colour comes from three inputs: the swatch's selected flag, the button
            // being held (ODS_SELECTED) and hover.
            const std::uint32_t line = ColorBtnOutline(
                m_bSelected, (dis.itemState & ODS_SELECTED) != 0, m_hover.IsHover());
            // The edges are drawn left, bottom, right, then top, at the last pixel inside the
            // client area.
            g.DrawLine(line, rc.left, rc.top, rc.left, rc.bottom - 1);
            g.DrawLine(line, rc.left, rc.bottom - 1, rc.right - 1, rc.bottom - 1);
            g.DrawLine(line, rc.right - 1, rc.bottom - 1, rc.right - 1, rc.top);
            g.DrawLine(line, rc.right - 1, rc.top, rc.left - 1, rc.top);
        }
    }
}

} // namespace k47
