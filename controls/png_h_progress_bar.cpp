// SPDX-License-Identifier: MIT
#include "controls/png_h_progress_bar.h"

#include "config/window_messages.h"
#include "controls/model/slider_math.h"
#include "framework/gdi.h"
#include "framework/msg.h"

namespace k47 {

bool CPngHProgressBar::Create(const RECT& rect, HWND parent)
{
    // Create resets the range and the position, so a SetRange or SetPos made before it is lost.
    m_nMin = 0;
    m_nMax = 10;
    m_nPos = 0;
    m_bEnabled = TRUE;
    // The rectangle is kept in the parent's coordinates. PositionAt compares pointer points
    // against it, and OnPaint takes the bar's size from it.
    m_rcWindow = rect;
    m_hParent = parent;
    return CreateEx(0, nullptr, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, parent, kControlId);
}

void CPngHProgressBar::SetImages(int x, int y, int width, int height, const CGdipBitmap* background,
                                 const CGdipBitmap* fill)
{
    // Both pictures are dropped first, so a null source leaves that picture empty instead of
    // keeping an older one.
    m_imgBackground.Reset();
    m_imgFill.Reset();
    if (background)
        m_imgBackground = background->CloneArea(x, y, width, height);
    if (fill)
        m_imgFill = fill->CloneArea(x, y, width, height);
}

int CPngHProgressBar::PositionAt(POINT pt) const
{
    ::MapWindowPoints(m_hWnd, m_hParent, &pt, 1);
    // The point is mapped into the parent because m_rcWindow is stored there. ProgressPointerPos
    // turns its x, between the bar's left and right edges, into a position from m_nMin to m_nMax.
    return ProgressPointerPos(pt.x, m_rcWindow.left, m_rcWindow.right, m_nMin, m_nMax);
}

void CPngHProgressBar::SetRange(int min, int max)
{
    m_nMin = min;
    m_nMax = max;
    Invalidate(false);
}

void CPngHProgressBar::SetPos(int pos)
{
    m_nPos = pos;
    Invalidate(false);
}

LRESULT CPngHProgressBar::WndProc(UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_LBUTTONDOWN:
        // A press starts a drag only when drag is enabled. The capture keeps moves coming after
        // the pointer leaves the bar.
        if (m_bEnabled && !m_bDisabled) {
            ::SetCapture(m_hWnd);
            m_ptDragStart = PointFromLParam(lp);
            m_bDragging = TRUE;
        }
        return 0;
    case WM_MOUSEMOVE:
        if (m_bDragging) {
            // Each move of a drag sets the position from the pointer and repaints, without telling
            // the parent.
            m_nPos = PositionAt(PointFromLParam(lp));
            Invalidate(false);
        }
        return 0;
    case WM_LBUTTONUP:
        if (m_bDragging) {
            m_bDragging = FALSE;
            // The parent hears only at release: WM_PROGRESS_DRAGGED carries the final position in
            // wParam and the control id in lParam. The flag is cleared before ReleaseCapture, so
            // the WM_CAPTURECHANGED that follows finds no drag.
            m_nPos = PositionAt(PointFromLParam(lp));
            ::PostMessageW(m_hParent, WM_PROGRESS_DRAGGED, static_cast<WPARAM>(m_nPos), kControlId);
            ::ReleaseCapture();
            Invalidate(false);
        }
        return 0;
    case WM_CAPTURECHANGED:
        // Losing the capture in any other way ends the drag without a message, and the position
        // keeps its last dragged value.
        if (m_bDragging) {
            m_bDragging = FALSE;
            Invalidate(false);
        }
        return 0;
    case WM_KILLFOCUS:
        m_bDragging = FALSE;
        Invalidate(false);
        return DefWindowProc(msg, wp, lp);
    default:
        return CWnd::WndProc(msg, wp, lp);
    }
}

void CPngHProgressBar::OnPaint()
{
    CPaintDC dc(m_hWnd);
    const int w = m_rcWindow.right - m_rcWindow.left;
    const int h = m_rcWindow.bottom - m_rcWindow.top;
    // ProgressFillWidth gives the number of pixels, from the left, that the fill covers for the
    // position within the range.
    const int f = ProgressFillWidth(w, m_nPos, m_nMin, m_nMax);
    COffscreenDC off(dc, w, h);
    {
        CGdipGraphics g(off);
        g.DrawImage(m_imgBackground, 0, 0, w, h, 0, 0, w, h);
        // Only the left f columns of the fill picture are drawn over the full background. When f
        // is zero or below, only the background shows.
        if (f > 0)
            g.DrawImage(m_imgFill, 0, 0, f, h, 0, 0, f, h);
    }
}

} // namespace k47
