// SPDX-License-Identifier: MIT
#include "controls/png_h_slider.h"

#include "config/window_messages.h"
#include "controls/model/slider_math.h"
#include "framework/msg.h"
#include "framework/shared_picture.h"

#include <vector>

namespace k47 {
namespace {

Rect ToRect(const RECT& r)
{
    return Rect{r.left, r.top, r.right, r.bottom};
}

} // namespace

bool CPngHSlider::Create(const wchar_t* picturePath, HWND parentBar, UINT id, const RECT& track)
{
    m_bEnabled = TRUE;
    m_nMin = 1;
    m_nMax = 10;
    m_bDragging = FALSE;
    m_nID = id;
    m_hParentBar = parentBar;
    m_rcTrack = track;
    // A null path is looked up as an empty one. The window's size comes from the picture, so it is
    // read before CreateEx.
    m_imgThumb = SharedPictureFile(picturePath ? picturePath : L"");
    m_nWidth = m_imgThumb->Width();
    m_nHeight = m_imgThumb->Height();
    // The thumb starts at the track's left edge, with its bottom on the track's bottom edge.
    const RECT rc{track.left, track.bottom - m_nHeight, track.left + m_nWidth, track.bottom};
    if (!CreateEx(0, nullptr, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, rc, parentBar, id))
        return false;
    Shape();
    return true;
}

void CPngHSlider::Shape()
{
    // Without a loaded picture of positive size nothing is shaped, and the window stays
    // rectangular.
    if (!m_imgThumb || !*m_imgThumb || m_nWidth <= 0 || m_nHeight <= 0)
        return;
    // The picture on opaque black; the corner pixel's colour is cut out.
    void* bits = nullptr;
    CClientDC screen(nullptr);
    CBitmap dib(CreateTopDownDib(screen, m_nWidth, m_nHeight, &bits));
    if (!dib || !bits)
        return;
    {
        CMemDC mem(screen);
        CSelectObject sel(mem, dib);
        CGdipGraphics g(mem);
        // Drawing over opaque black turns the picture's transparent pixels black, so they can
        // match the corner key.
        g.FillRectangle(0xFF000000u, 0, 0, m_nWidth, m_nHeight);
        g.DrawImage(*m_imgThumb, 0, 0, m_nWidth, m_nHeight, 0, 0, m_nWidth, m_nHeight);
    }
    ::GdiFlush();
    const auto* px = static_cast<const std::uint32_t*>(bits);
    // The alpha byte is masked off, so only colour decides what is cut out. In a top-down DIB,
    // px[0] is the top-left pixel.
    const std::uint32_t key = px[0] & 0x00FFFFFFu;
    std::vector<RECT> runs;
    // Each row is split into runs: key-coloured pixels are skipped, and the next stretch of other
    // colours becomes a rectangle one pixel high. For a row of key, A, A, key, B the runs are
    // [1,3) and [4,5).
    for (int y = 0; y < m_nHeight; ++y) {
        int x = 0;
        while (x < m_nWidth) {
            while (x < m_nWidth && (px[y * m_nWidth + x] & 0x00FFFFFFu) == key)
                ++x;
            const int start = x;
            while (x < m_nWidth && (px[y * m_nWidth + x] & 0x00FFFFFFu) != key)
                ++x;
            if (x > start)
                runs.push_back(RECT{start, y, x, y + 1});
        }
    }
    // RGNDATA is a header followed directly by the rectangles, so the buffer is sized for both.
    std::vector<BYTE> data(sizeof(RGNDATAHEADER) + runs.size() * sizeof(RECT));
    auto* rd = reinterpret_cast<RGNDATA*>(data.data());
    rd->rdh.dwSize = sizeof(RGNDATAHEADER);
    rd->rdh.iType = RDH_RECTANGLES;
    rd->rdh.nCount = static_cast<DWORD>(runs.size());
    rd->rdh.nRgnSize = static_cast<DWORD>(runs.size() * sizeof(RECT));
    rd->rdh.rcBound = RECT{0, 0, m_nWidth, m_nHeight};
    // With no runs, which happens when every pixel has the key colour, the region has no
    // rectangles.
    if (!runs.empty())
        std::copy(runs.begin(), runs.end(), reinterpret_cast<RECT*>(rd->Buffer));
    // SetWindowRgn owns the region once it succeeds.
    CRgn shape(::ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()), rd));
    // If SetWindowRgn fails, the CRgn keeps the handle and frees it at the end of scope.
    if (shape && ::SetWindowRgn(m_hWnd, shape, TRUE))
        shape.Detach();
}

void CPngHSlider::SetRange(int min, int max)
{
    m_nMin = min;
    m_nMax = max;
    // A drag ends at the range's ends unless limits say otherwise.
    m_nLowLimit = min;
    m_nHighLimit = max;
    // Before the window exists only the range is stored. Afterwards the stored position is applied
    // again, so it is re-stored against the new range and the thumb moves.
    if (m_hWnd)
        SetPos(m_nPos);
}

void CPngHSlider::SetLimits(int low, int high)
{
    m_nLowLimit = low;
    m_nHighLimit = high;
    // Limits are checked only on later mouse moves; the current position is not clamped to them
    // here.
    m_bLimitMode = TRUE;
}

void CPngHSlider::SetTopAligned(bool top)
{
    m_bTopAligned = top;
    if (m_hWnd)
        SetPos(m_nPos);
}

void CPngHSlider::SetPos(int v)
{
    // SliderStoredPos decides the stored value from v and the range. SliderThumbX then places the
    // thumb's left edge along the track for that value, given the thumb's width.
    m_nPos = SliderStoredPos(v, m_nMin, m_nMax);
    const int x = SliderThumbX(m_nPos, m_nMin, m_nMax, ToRect(m_rcTrack), m_nWidth);
    // When top-aligned, the thumb's top sits on the track's top edge. Otherwise its bottom sits on
    // the track's bottom edge, as at creation.
    const int y = m_bTopAligned == 1 ? m_rcTrack.top : m_rcTrack.bottom - m_nHeight;
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CPngHSlider::WndProc(UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_LBUTTONDOWN:
        if (m_bEnabled) {
            ::SetCapture(m_hWnd);
            m_ptDragStart = PointFromLParam(lp);
            m_bDragging = TRUE;
        }
        return DefWindowProc(msg, wp, lp);
    case WM_MOUSEMOVE:
        // A disabled thumb drops moves entirely, so even a drag in progress stops following the
        // pointer.
        if (m_bDisabled)
            return 0;
        if (m_bDragging)
            OnMouseMove(PointFromLParam(lp));
        return DefWindowProc(msg, wp, lp);
    case WM_LBUTTONUP:
        // Every release clears the drag flag and releases the capture, whether or not a drag was
        // in progress.
        m_bDragging = FALSE;
        ::ReleaseCapture();
        return DefWindowProc(msg, wp, lp);
    case WM_CAPTURECHANGED:
        // Capture taken away mid-drag ends the drag.
        m_bDragging = FALSE;
        return DefWindowProc(msg, wp, lp);
    case WM_PAINT: {
        CPaintDC dc(m_hWnd);
        if (m_imgThumb) {
            CGdipGraphics g(dc);
            g.DrawImage(*m_imgThumb, 0, 0, m_nWidth, m_nHeight, 0, 0, m_nWidth, m_nHeight);
        }
        return 0;
    }
    case WM_DESTROY: {
        // The default handling runs first, and then the shared picture is released. WM_PAINT
        // checks the picture for null.
        const LRESULT r = DefWindowProc(msg, wp, lp);
        m_imgThumb.reset();
        return r;
    }
    case WM_ERASEBKGND:
        return 1;
    default:
        return CWnd::WndProc(msg, wp, lp);
    }
}

void CPngHSlider::OnMouseMove(POINT pt)
{
    // In limit mode, LimitBlocksMove can refuse the move. It decides from the current position,
    // the limits, and the pointer's x against the press point.
    if (m_bLimitMode && LimitBlocksMove(m_nPos, m_nLowLimit, m_nHighLimit, pt.x, m_ptDragStart.x))
        return;
    // The window rectangle is mapped into the bar's coordinates, the same space as m_rcTrack.
    RECT wr = GetWindowRect();
    ::MapWindowPoints(nullptr, m_hParentBar, reinterpret_cast<POINT*>(&wr), 2);
    const Rect track = ToRect(m_rcTrack);
    // The pointer's offset from the press point is the wanted shift. ClampDragDelta bounds it by
    // the track, and the thumb's new left edge is then turned into a value.
    const int d = ClampDragDelta(pt.x - m_ptDragStart.x, wr.left, wr.right, track);
    const int value = DragValue(wr.left + d, m_nMin, m_nMax, track, m_nWidth);
    // m_nPos is clamped to the limits before SetPos moves the thumb. The message posted to the bar
    // carries value as DragValue returned it.
    m_nPos = value;
    if (m_nPos < m_nLowLimit)
        m_nPos = m_nLowLimit;
    else if (m_nPos > m_nHighLimit)
        m_nPos = m_nHighLimit;
    SetPos(m_nPos);
    ::PostMessageW(m_hParentBar, WM_SLIDER_POS, static_cast<WPARAM>(value),
                   static_cast<LPARAM>(m_nID));
}

} // namespace k47
