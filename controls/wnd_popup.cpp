// SPDX-License-Identifier: MIT
#include "controls/wnd_popup.h"

#include "config/window_messages.h"
#include "controls/layer_canvas.h"
#include "controls/model/layer_pixels.h"
#include "framework/msg.h"
#include "framework/screen_scale.h"

namespace k47 {
namespace {

// Unscaled width of each border slice handed to NineSlicePixels; Render scales it with ScalePx so
// the corners keep their size on high-DPI screens.
constexpr int kBorder = 32;
// Milliseconds the cursor must rest before TrackMouseEvent posts WM_MOUSEHOVER.
constexpr UINT kHoverTime = 50;
constexpr std::uint32_t kFrameBlue = 0xFF0093D1u; // RGB(0,147,209)

} // namespace

CWndPopup::CWndPopup()
    : m_Font(::CreateFontW(ScalePx(12), 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, GB2312_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, 32,
                           L"Arial"))
{
}

// When the PNG loads but yields no premultiplied pixels, the bitmap is reset and both sizes
// zeroed. The return value is then false, and Render draws the blue frame instead of a picture.
bool CWndPopup::LoadBackground(UINT resourceId)
{
    m_pBackground = LoadPngResource(resourceId);
    m_nBackWidth = m_pBackground.Width();
    m_nBackHeight = m_pBackground.Height();
    m_backPixels = PremultipliedPixels(m_pBackground);
    if (m_backPixels.empty()) {
        m_pBackground.Reset();
        m_nBackWidth = m_nBackHeight = 0;
    }
    return static_cast<bool>(m_pBackground);
}

// Only the top-left of rect is kept for WM_CREATE to move the window to; the size comes from
// CreateEx. The notify message is always WM_SELECT_LANGUAGE.
bool CWndPopup::Create(HWND parent, const RECT& rect)
{
    m_ptPos = POINT{rect.left, rect.top};
    m_nNotifyMessage = WM_SELECT_LANGUAGE;
    return CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, nullptr, L"", WS_POPUP, rect, parent, 0);
}

// Layer a holds the final picture and layer b the text. A zero-sized client area or a canvas that
// cannot be made leaves the screen unchanged.
void CWndPopup::Render()
{
    if (!m_hWnd)
        return;
    const RECT rc = GetClientRect();
    const int w = rc.right, h = rc.bottom;
    CLayerCanvas a(w, h), b(w, h);
    if (!a || !b)
        return;
    const bool picture = m_pBackground && !m_backPixels.empty();
    if (picture) {
        a.Fill(0);
        NineSlicePixels(m_backPixels.data(), m_nBackWidth, m_nBackHeight, a.Bits(), w, h,
                        ScalePx(kBorder));
    } else {
        a.Fill(kFrameBlue);
        // Paints every pixel except the outermost ring white, leaving a one-pixel blue frame. For
        // w=100, h=40 the white area is x 1..98, y 1..38; at w or h of 2 or less nothing turns
        // white.
        for (int y = 1; y < h - 1; ++y)
            for (int x = 1; x < w - 1; ++x)
                a.Bits()[std::size_t(y) * std::size_t(w) + std::size_t(x)] = 0xFFFFFFFFu;
    }
    // Pixels DrawItems never touches keep the key colour, which TextLayerPixel turns transparent
    // before blending. The flush after DrawItems makes GDI's batched drawing reach the bits before
    // the loop reads them.
    b.Fill(kTextLayerKey);
    DrawItems(b.Dc(), rc);
    ::GdiFlush();
    for (std::size_t i = 0; i < a.Count(); ++i)
        a.Bits()[i] = BlendOver(a.Bits()[i], TextLayerPixel(b.Bits()[i]));
    DrawImages(a.Dc(), rc);
    ::GdiFlush();
    // Applied to every pixel as the last step before the layered update, whose colour key in frame
    // mode is black.
    for (std::size_t i = 0; i < a.Count(); ++i)
        a.Bits()[i] = LiftBlack(a.Bits()[i]);

    ::SetWindowLongPtrW(m_hWnd, GWL_EXSTYLE,
                        ::GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE) | WS_EX_LAYERED);
    // The window's current screen position is passed so the update does not move it.
    const RECT wr = GetWindowRect();
    POINT pos{wr.left, wr.top};
    SIZE size{w, h};
    POINT origin{0, 0};
    // The blend is only used with ULW_ALPHA in picture mode; frame mode instead treats black as
    // transparent through ULW_COLORKEY.
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    CClientDC screen(nullptr);
    ::UpdateLayeredWindow(m_hWnd, screen, &pos, &size, a.Dc(), &origin, RGB(0, 0, 0), &blend,
                          picture ? ULW_ALPHA : ULW_COLORKEY);
}

// The base versions draw nothing, build no items and report no change, so a plain CWndPopup never
// repaints on mouse input.
void CWndPopup::DrawItems(HDC, const RECT&) {}

void CWndPopup::DrawImages(HDC, const RECT&) {}

void CWndPopup::BuildItems() {}

bool CWndPopup::TrackHover(POINT)
{
    return false;
}

bool CWndPopup::OnPress(POINT)
{
    return false;
}

bool CWndPopup::OnRelease(POINT)
{
    return false;
}

// Used for WM_MOUSELEAVE and WM_MOUSEHOVER, whose lParam carries no usable point.
POINT CWndPopup::CursorInClient() const
{
    POINT pt{};
    ::GetCursorPos(&pt);
    ::ScreenToClient(m_hWnd, &pt);
    return pt;
}

LRESULT CWndPopup::WndProc(UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_CREATE:
        // Items are built before the first Render so DrawItems has content. SWP_FRAMECHANGED makes
        // the empty non-client area from WM_NCCALCSIZE take effect before the window is shown.
        ModifyStyle(WS_BORDER | WS_DLGFRAME,
                    WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_SYSMENU | WS_THICKFRAME);
        ::SetWindowLongPtrW(m_hWnd, GWL_EXSTYLE, WS_EX_TOOLWINDOW);
        BuildItems();
        ::SetWindowPos(m_hWnd, nullptr, m_ptPos.x, m_ptPos.y, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
        Render();
        ::ShowWindow(m_hWnd, SW_SHOW);
        return 0;
    // Returning 0 unchanged makes the client area the whole window, so Render's client rect covers
    // everything.
    case WM_NCCALCSIZE:
        return 0;
    case WM_NCHITTEST:
        return HTCLIENT;
    case WM_ERASEBKGND:
        return TRUE;
    case WM_PAINT: {
        CPaintDC dc(m_hWnd);
        return 0;
    }
    // Tracking is requested once per entry; WM_MOUSELEAVE clears m_bTracking so the next move
    // re-arms it. Hover changes are ignored while the button is held.
    case WM_MOUSEMOVE: {
        if (!m_bTracking) {
            TRACKMOUSEEVENT tme{sizeof(tme), TME_LEAVE | TME_HOVER, m_hWnd, kHoverTime};
            m_bTracking = ::TrackMouseEvent(&tme) != FALSE;
        }
        if (!m_bPressed && TrackHover(PointFromLParam(lp)))
            Render();
        return 0;
    }
    case WM_MOUSELEAVE:
        m_bTracking = false;
        if (!m_bPressed)
            TrackHover(CursorInClient());
        return 0;
    case WM_MOUSEHOVER:
        TrackHover(CursorInClient());
        return 0;
    // Capture makes the button-up arrive even when released outside the popup. When OnPress asks
    // for a repaint, the message is consumed; otherwise default handling runs.
    case WM_LBUTTONDOWN:
        m_bPressed = true;
        ::SetCapture(m_hWnd);
        m_bCaptured = true;
        if (OnPress(PointFromLParam(lp))) {
            Render();
            return 0;
        }
        break;
    case WM_LBUTTONUP: {
        if (m_bCaptured) {
            m_bCaptured = false;
            ::ReleaseCapture();
        }
        m_bPressed = false;
        // The handle is copied because, once the window is gone, PostNcDestroy has deleted this
        // and no member may be read.
        HWND self = m_hWnd;
        const bool repaint = OnRelease(PointFromLParam(lp));
        // The parent may have destroyed the popup (and so this object) on the click.
        if (!::IsWindow(self))
            return 0;
        if (repaint)
            Render();
        break;
    }
    // A popup that loses activation closes itself. WM_CLOSE is posted so it runs after the
    // activation change finishes; TRUE lets the deactivation proceed.
    case WM_NCACTIVATE:
        if (!wp) {
            PostMessage(WM_CLOSE);
            return TRUE;
        }
        break;
    // Falls back to the owner when there is no parent. After DestroyWindow this object is deleted,
    // so the case returns without touching members.
    case WM_CLOSE: {
        HWND parent = GetParent();
        if (!parent)
            parent = GetOwner();
        ::SendMessageW(parent, m_nNotifyMessage, 0, 0);
        DestroyWindow();
        return 0;
    }
    default:
        break;
    }
    return CWnd::WndProc(msg, wp, lp);
}

} // namespace k47
