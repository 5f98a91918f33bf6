// SPDX-License-Identifier: MIT
#include "controls/skin_scroll_bar.h"

#include "framework/msg.h"
#include "framework/scratch_dc.h"
#include "framework/screen_scale.h"

#include <algorithm>

namespace k47 {
namespace {

// The delay timer fires once, kFirstDelay ms after a press, to start auto-repeat. The repeat timer
// then resends the held part's request every kRepeatDelay ms.
constexpr UINT_PTR kDelayTimer = 1;
constexpr UINT_PTR kRepeatTimer = 2;
constexpr UINT kFirstDelay = 500;
constexpr UINT kRepeatDelay = 100;
// The length of a thumb end cap in layout pixels, before ScalePx.
constexpr int kCap = 3;

// Cell column of a part within the bar's group.
int CellColumn(int part)
{
    // Within a bar's group: column 0 is the line-up arrow, 1 the line-down arrow, 2 the thumb, and
    // 3 any other part, such as the page areas.
    switch (part) {
    case kScrollLineUp:
        return 0;
    case kScrollLineDown:
        return 1;
    case kScrollThumb:
        return 2;
    default:
        return 3;
    }
}

} // namespace

void CSkinScrollBar::SetSkin(HBITMAP skin)
{
    m_hSkin = skin;
    // The skin is nine cells wide, so the cell side is a ninth of its width: a 144-pixel skin
    // gives 16-pixel cells.
    m_nCell = BitmapSize(skin).cx / 9;
    RECT rc = GetWindowRect();
    // The bar's thickness becomes one cell, and its length is kept.
    const int w = IsVertical() ? m_nCell : rc.right - rc.left;
    const int h = IsVertical() ? rc.bottom - rc.top : m_nCell;
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, w, h, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const RECT client = GetClientRect();
    // m_nLength is read from the client after the resize, because the layouts are measured along
    // it.
    m_nLength = IsVertical() ? client.bottom : client.right;
}

SCROLLINFO CSkinScrollBar::GetInfo() const
{
    return m_si;
}

ScrollLayout CSkinScrollBar::Layout(bool hit) const
{
    // Hit testing and painting use separate layouts, built from the same length, cell, range and
    // position.
    return hit ? HitLayout(m_nLength, m_nCell, Range(), CurrentPos())
               : PaintLayout(m_nLength, m_nCell, Range(), CurrentPos());
}

RECT CSkinScrollBar::PartRect(int part) const
{
    const ScrollSpan s = PartSpan(Layout(false), part);
    // A span along the axis becomes a rectangle one cell thick across it.
    return IsVertical() ? RECT{0, s.begin, m_nCell, s.end} : RECT{s.begin, 0, s.end, m_nCell};
}

int CSkinScrollBar::HitTest(POINT pt) const
{
    // Points outside the bar's thickness hit nothing, such as the (-1, -1) used when the pointer
    // leaves.
    const int across = IsVertical() ? pt.x : pt.y;
    if (across < 0 || across >= m_nCell)
        return kScrollPartNone;
    return PartAt(Layout(true), IsVertical() ? pt.y : pt.x);
}

// The request goes to the parent as WM_VSCROLL or WM_HSCROLL. The code and the position fill the
// two words of wParam, so the position is cut to 16 bits, and lParam carries the bar's handle.
void CSkinScrollBar::SendRequest(int code, int pos)
{
    ::SendMessageW(GetParent(), IsVertical() ? WM_VSCROLL : WM_HSCROLL,
                   MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(pos)),
                   reinterpret_cast<LPARAM>(m_hWnd));
}

void CSkinScrollBar::DrawPart(HDC dc, int part, int state)
{
    const RECT r = PartRect(part);
    const int len = IsVertical() ? r.bottom - r.top : r.right - r.left;
    if (len <= 0 || !m_hSkin || m_nCell <= 0)
        return;
    // The skin is selected into a shared scratch DC for the copies.
    const HDC skin = ScratchDC(ScratchSlot::Source);
    CSelectObject sel(skin, m_hSkin);
    const int c = m_nCell;
    // Vertical groups start at column 0 and horizontal groups at column 4. The row is the state
    // number from OnPaint: 0 normal, 1 hover, 2 pressed.
    const int sx = ((IsVertical() ? 0 : 4) + CellColumn(part)) * c;
    const int sy = state * c;
    const bool vert = IsVertical();
    // Copies cell pixels [from, from + n) along the axis to [to, to + m).
    auto copy = [&](int to, int m, int from, int n) {
        if (m <= 0 || n <= 0)
            return;
        // Vertical bars copy along y at the full cell width, horizontal bars along x at the full
        // cell height. StretchBlt stretches whenever m and n differ.
        if (vert)
            ::StretchBlt(dc, 0, r.top + to, c, m, skin, sx, sy + from, c, n, SRCCOPY);
        else
            ::StretchBlt(dc, r.left + to, 0, m, c, skin, sx + from, sy, n, c, SRCCOPY);
    };
    // An arrow is the whole cell, stretched to its length.
    if (part == kScrollLineUp || part == kScrollLineDown) {
        copy(0, len, 0, c);
    } else if (const int cap = ScalePx(kCap);
               part == kScrollThumb && len > 2 * cap && c > 2 * cap) {
        // The thumb's ends are the picture's, drawn at the scale.
        copy(0, cap, 0, cap);
        // The caps stay unstretched and the cell's middle is tiled between them. For cell 16, cap
        // 3 and length 40: the caps go at 0 and 37, tiles of 10 at 3, 13 and 23, and a tile of 4
        // at 33.
        const int middle = c - 2 * cap;
        for (int at = cap; at < len - cap; at += middle)
            copy(at, std::min(middle, len - cap - at), cap, std::min(middle, len - cap - at));
        copy(len - cap, cap, c - cap, cap);
    } else if (part == kScrollThumb) {
        copy(0, len, 0, c);
    } else {
        // Page areas tile the cell unstretched, with the last tile cut short.
        for (int at = 0; at < len; at += c)
            copy(at, std::min(c, len - at), 0, std::min(c, len - at));
    }
}

void CSkinScrollBar::OnPaint(HDC target)
{
    const RECT rc = GetClientRect();
    // The size is at least 1 by 1, so an empty client still gets a surface.
    COffscreenDC mem(target, std::max<LONG>(rc.right, 1), std::max<LONG>(rc.bottom, 1));
    ::FillRect(mem, &rc, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    // The dragged thumb, and a held part with the pointer still on it, draw pressed (2). A held
    // part the pointer has left draws normal. Hover (1) shows only while nothing is held or
    // dragged.
    auto state = [&](int part) {
        if (part == kScrollThumb && m_bDragging)
            return 2;
        if (part == m_nPressed)
            return m_bPressedLeft ? 0 : 2;
        if (m_nPressed == kScrollPartNone && !m_bDragging && part == m_nHover)
            return 1;
        return 0;
    };
    // The page areas are always drawn normal, and before the arrows and thumb so those sit on top.
    DrawPart(mem, kScrollPageUp, 0);
    DrawPart(mem, kScrollPageDown, 0);
    for (int part : {kScrollLineUp, kScrollLineDown, kScrollThumb})
        DrawPart(mem, part, state(part));
}

void CSkinScrollBar::RedrawTrack()
{
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CSkinScrollBar::OnLButtonDown(POINT pt)
{
    ::SetCapture(m_hWnd);
    // The capture is taken even when the press hits nothing; the button-up releases it.
    const int part = HitTest(pt);
    // A press on the thumb starts a drag from the current position, and nTrackPos follows the drag
    // until release.
    if (part == kScrollThumb) {
        m_bDragging = true;
        m_ptDrag = pt;
        m_nDragPos = m_si.nPos;
        m_si.nTrackPos = m_si.nPos;
        RedrawTrack();
        return;
    }
    if (part == kScrollPartNone)
        return;
    m_nPressed = part;
    m_bPressedLeft = false;
    m_bRepeating = false;
    // A press on an arrow or a page area sends that part's request at once, then starts the delay
    // timer for auto-repeat.
    SendRequest(part);
    ::SetTimer(m_hWnd, kDelayTimer, kFirstDelay, nullptr);
    RedrawTrack();
}

void CSkinScrollBar::OnMouseMove(POINT pt)
{
    // Leave tracking is requested once, and again after WM_MOUSELEAVE or a release clears the
    // flag.
    if (!m_bTrackingLeave) {
        TRACKMOUSEEVENT tme{sizeof(tme), TME_LEAVE, m_hWnd, 0};
        m_bTrackingLeave = ::TrackMouseEvent(&tme) != FALSE;
    }
    if (m_bDragging) {
        // Each move is computed from the press point and the position at the press, using the
        // layout at that position, not step by step.
        const int moved = IsVertical() ? pt.y - m_ptDrag.y : pt.x - m_ptDrag.x;
        const int pos = DragPos(PaintLayout(m_nLength, m_nCell, Range(), m_nDragPos), Range(),
                                m_nDragPos, moved);
        // The parent gets SB_THUMBTRACK only when the position actually changes.
        if (pos != m_si.nTrackPos) {
            m_si.nTrackPos = pos;
            RedrawTrack();
            SendRequest(SB_THUMBTRACK, pos);
        }
        return;
    }
    if (m_nPressed != kScrollPartNone) {
        // Moving off a held part only changes how it looks, and OnTimer pauses repeat meanwhile;
        // the held part stays the same.
        const bool left = HitTest(pt) != m_nPressed;
        if (left != m_bPressedLeft) {
            m_bPressedLeft = left;
            RedrawTrack();
        }
        return;
    }
    const int part = HitTest(pt);
    if (part != m_nHover) {
        m_nHover = part;
        RedrawTrack();
    }
}

void CSkinScrollBar::OnLButtonUp(POINT pt)
{
    // The state is copied and cleared before the capture is released. The WM_CAPTURECHANGED that
    // ReleaseCapture causes then finds nothing to end and sends nothing twice.
    const bool dragging = m_bDragging;
    const int pressed = m_nPressed;
    m_bDragging = false;
    m_nPressed = kScrollPartNone;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    // The capture ended any leave tracking: ask again, so a pointer already
    // gone clears the hover.
    TRACKMOUSEEVENT tme{sizeof(tme), TME_LEAVE, m_hWnd, 0};
    m_bTrackingLeave = ::TrackMouseEvent(&tme) != FALSE;
    if (dragging) {
        const int pos = m_si.nTrackPos;
        // The final position goes to the parent as SB_THUMBPOSITION, and then nTrackPos is reset
        // to -1.
        SendRequest(SB_THUMBPOSITION, pos);
        m_si.nTrackPos = -1;
        // Hover was not updated during the drag, so it is recomputed from the release point.
        m_nHover = HitTest(pt);
        RedrawTrack();
    } else if (pressed != kScrollPartNone) {
        ::KillTimer(m_hWnd, kDelayTimer);
        ::KillTimer(m_hWnd, kRepeatTimer);
        m_bRepeating = false;
        m_nHover = HitTest(pt);
        RedrawTrack();
    }
}

void CSkinScrollBar::OnTimer(UINT_PTR id)
{
    // The one-shot delay timer hands over to the repeat timer only if the part is still held.
    if (id == kDelayTimer) {
        ::KillTimer(m_hWnd, kDelayTimer);
        if (m_nPressed != kScrollPartNone) {
            m_bRepeating = true;
            ::SetTimer(m_hWnd, kRepeatTimer, kRepeatDelay, nullptr);
        }
        return;
    }
    if (id != kRepeatTimer)
        return;
    if (m_nPressed == kScrollPartNone) {
        ::KillTimer(m_hWnd, kRepeatTimer);
        return;
    }
    // Repeat pauses while the pointer is off the held part. The timer keeps running, so repeat
    // resumes when the pointer returns.
    if (m_bPressedLeft)
        return;
    // The timer message carries no point, so the cursor is read and mapped into the client.
    POINT pt{};
    ::GetCursorPos(&pt);
    ::ScreenToClient(m_hWnd, &pt);
    // RepeatGoesOn decides from the held part, the range, the position and the part under the
    // pointer. When it says stop, an arrow's timer is killed, while a page area's timer keeps
    // ticking.
    if (RepeatGoesOn(m_nPressed, Range(), m_si.nPos, HitTest(pt)))
        SendRequest(m_nPressed);
    else if (m_nPressed == kScrollLineUp || m_nPressed == kScrollLineDown)
        ::KillTimer(m_hWnd, kRepeatTimer);
}

LRESULT CSkinScrollBar::OnSetScrollInfo(BOOL redraw, const SCROLLINFO* si)
{
    if (!si)
        return m_si.nPos;
    if (si->fMask & SIF_RANGE) {
        m_si.nMin = si->nMin;
        // A maximum below the minimum is raised to the minimum.
        m_si.nMax = std::max(si->nMin, si->nMax);
    }
    if (si->fMask & SIF_PAGE)
        m_si.nPage = si->nPage;
    if (si->fMask & SIF_POS)
        m_si.nPos = si->nPos;
    const ScrollRange r = Range();
    // The position is clamped whatever fields were set, so a smaller range or a larger page pulls
    // it back inside.
    m_si.nPos = std::clamp(m_si.nPos, r.minimum, r.LastPos());
    if (redraw)
        RedrawTrack();
    return m_si.nPos;
}

LRESULT CSkinScrollBar::OnGetScrollInfo(SCROLLINFO* si) const
{
    // Fields not named in fMask are left as the caller set them.
    if (!si)
        return FALSE;
    if (si->fMask & SIF_PAGE)
        si->nPage = m_si.nPage;
    if (si->fMask & SIF_POS)
        si->nPos = m_si.nPos;
    if (si->fMask & SIF_TRACKPOS)
        si->nTrackPos = m_si.nTrackPos;
    if (si->fMask & SIF_RANGE) {
        si->nMin = m_si.nMin;
        si->nMax = m_si.nMax;
    }
    return TRUE;
}

LRESULT CSkinScrollBar::WndProc(UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case SBM_SETSCROLLINFO:
        return OnSetScrollInfo(static_cast<BOOL>(wp), reinterpret_cast<const SCROLLINFO*>(lp));
    case SBM_GETSCROLLINFO:
        return OnGetScrollInfo(reinterpret_cast<SCROLLINFO*>(lp));
    case SBM_SETPOS: {
        // SBM_SETPOS takes the same path as SIF_POS, with lParam as the redraw flag, and returns
        // the position before the change.
        SCROLLINFO si{sizeof(si), SIF_POS, 0, 0, 0, static_cast<int>(wp), 0};
        const int old = m_si.nPos;
        OnSetScrollInfo(static_cast<BOOL>(lp), &si);
        return old;
    }
    case SBM_GETPOS:
        return m_si.nPos;
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW: {
        // Only SBM_SETRANGEREDRAW redraws. The result is the position after clamping.
        SCROLLINFO si{sizeof(si), SIF_RANGE, static_cast<int>(wp), static_cast<int>(lp), 0, 0, 0};
        return OnSetScrollInfo(msg == SBM_SETRANGEREDRAW, &si);
    }
    case SBM_GETRANGE:
        // Either out-pointer may be null.
        if (wp)
            *reinterpret_cast<int*>(wp) = m_si.nMin;
        if (lp)
            *reinterpret_cast<int*>(lp) = m_si.nMax;
        return 0;
    case WM_SIZE: {
        const RECT rc = GetClientRect();
        // The length follows resizes, so later layouts use the new size.
        m_nLength = IsVertical() ? rc.bottom : rc.right;
        return 0;
    }
    case WM_ERASEBKGND:
        return TRUE;
    case WM_ENABLE:
    case SBM_ENABLE_ARROWS:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // The platform's bar would paint itself over the skin.
        RedrawTrack();
        // SBM_ENABLE_ARROWS reports success, but no state for the arrows is stored.
        return msg == SBM_ENABLE_ARROWS ? TRUE : 0;
    case WM_PAINT: {
        CPaintDC dc(m_hWnd);
        OnPaint(dc);
        return 0;
    }
    case WM_LBUTTONDOWN:
        OnLButtonDown(PointFromLParam(lp));
        return 0;
    // A double-click message is dropped instead of being treated as a press.
    case WM_LBUTTONDBLCLK:
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(PointFromLParam(lp));
        return 0;
    case WM_LBUTTONUP:
        OnLButtonUp(PointFromLParam(lp));
        return 0;
    case WM_MOUSELEAVE:
        // Clearing the flag lets the next move request leave tracking again. The point (-1, -1)
        // hits no part, so the hover clears.
        m_bTrackingLeave = false;
        // A drag goes on outside the bar: the capture brings the movements.
        if (!m_bDragging)
            OnMouseMove(POINT{-1, -1});
        return 0;
    case WM_CAPTURECHANGED:
        // Capture taken away (another window, a menu) ends a drag or a press.
        if (reinterpret_cast<HWND>(lp) != m_hWnd &&
            (m_bDragging || m_nPressed != kScrollPartNone)) {
            ::KillTimer(m_hWnd, kDelayTimer);
            ::KillTimer(m_hWnd, kRepeatTimer);
            // A drag cut short still sends its last tracked position as the final one.
            if (m_bDragging)
                SendRequest(SB_THUMBPOSITION, m_si.nTrackPos);
            m_bDragging = false;
            m_si.nTrackPos = -1;
            m_nPressed = kScrollPartNone;
            RedrawTrack();
        }
        return 0;
    case WM_TIMER:
        OnTimer(wp);
        return 0;
    case WM_SETCURSOR:
    case WM_NCHITTEST:
        break;
    default:
        // All other mouse messages are swallowed, so the base scroll bar never acts on them.
        if (msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST)
            return 0;
        break;
    }
    return CScrollBar::WndProc(msg, wp, lp);
}

} // namespace k47
