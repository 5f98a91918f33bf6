// SPDX-License-Identifier: MIT
#include "controls/irr_button.h"

#include "controls/gdi_bitmap_btn.h"

#include "controls/model/button_face.h"
#include "framework/msg.h"
#include "framework/scratch_dc.h"

#include <string>
#include <utility>

namespace k47 {

CIrrButton::~CIrrButton() = default;

namespace {

// The indexes follow m_bmpFaces: normal 0, pressed 1, hover 2, disabled 3. Any other face, Normal
// included, gives 0.
constexpr int FaceIndex(ButtonFace face)
{
    return face == ButtonFace::Pressed    ? 1
           : face == ButtonFace::Hover    ? 2
           : face == ButtonFace::Disabled ? 3
                                          : 0;
}

HBITMAP Handle(const SharedBitmap& picture)
{
    // An empty shared picture gives a null handle, which SetPageBitmaps treats as an empty face.
    return picture ? HBITMAP(*picture) : nullptr;
}

} // namespace

// The ids are stored in the order normal, pressed, hover, disabled, which FaceIndex relies on.
void CIrrButton::LoadBitmaps(UINT normal, UINT pressed, UINT hover, UINT disabled)
{
    // Buttons that name the same resources share one load while they cut.
    const UINT ids[4] = {normal, pressed, hover, disabled};
    for (int i = 0; i < 4; ++i) {
        m_pending[i] = LoadSharedBitmap(ids[i]);
        // The old faces are deleted at once, so the button shows no face until the new pictures
        // are cut.
        m_bmpFaces[i].DeleteObject();
    }
    // A created window is cut now, while one not yet created is cut by CreateShaped. A window
    // created without CreateShaped has an empty box, so nothing is cut and the pending pictures
    // are still released.
    if (m_hWnd) {
        SetPageBitmaps(Handle(m_pending[0]), Handle(m_pending[1]), Handle(m_pending[2]),
                       Handle(m_pending[3]));
    }
}

void CIrrButton::SetPageBitmaps(HBITMAP normal, HBITMAP pressed, HBITMAP hover, HBITMAP disabled)
{
    const HBITMAP sources[4] = {normal, pressed, hover, disabled};
    // Example: a box of (100, 40)-(220, 72) gives a 120x32 face copied from (100, 40) of each
    // picture.
    const int w = m_rcRegionBox.right - m_rcRegionBox.left;
    const int h = m_rcRegionBox.bottom - m_rcRegionBox.top;
    for (int i = 0; i < 4; ++i) {
        m_bmpFaces[i].DeleteObject();
        // Every face is deleted first, so a null picture or an empty box leaves that face empty.
        if (sources[i] && w > 0 && h > 0)
            m_bmpFaces[i].Attach(
                CopyBitmapPart(sources[i], m_rcRegionBox.left, m_rcRegionBox.top, w, h));
        // Pending pictures are released whether or not they were cut, so their shared load can go.
        m_pending[i].reset();
    }
}

bool CIrrButton::CreateShaped(HRGN region, HWND parent)
{
    // Working on a copy leaves the caller's region untouched.
    CRgn copy(::CreateRectRgn(0, 0, 0, 0));
    ::CombineRgn(copy, region, nullptr, RGN_COPY);
    RECT box{};
    ::GetRgnBox(copy, &box);
    m_rcRegionBox = box;
    ::OffsetRgn(copy, -box.left, -box.top);
    m_rgn = std::move(copy);
    // The centre is in parent coordinates, and DrawItem subtracts the box corner from it.
    m_ptCaptionCentre = IrrCaptionCentre(Rect{box.left, box.top, box.right, box.bottom});
    // If creation fails, the region, box and centre are already stored.
    if (!CButton::Create(L"", WS_CHILD | WS_VISIBLE, box, parent, 0))
        return false;
    // The window takes a copy of the region as its shape: SetWindowRgn owns
    // what it is given once it succeeds.
    CRgn shape(::CreateRectRgn(0, 0, 0, 0));
    ::CombineRgn(shape, m_rgn, nullptr, RGN_COPY);
    if (::SetWindowRgn(m_hWnd, shape, TRUE))
        shape.Detach();
    // Pictures loaded before the window existed are cut now that the box is known.
    if (m_pending[0] || m_pending[1] || m_pending[2] || m_pending[3])
        SetPageBitmaps(Handle(m_pending[0]), Handle(m_pending[1]), Handle(m_pending[2]),
                       Handle(m_pending[3]));
    return true;
}

void CIrrButton::SetHover(bool hover)
{
    // Compares truth values, so a repeated true causes no redraw.
    if ((m_bHover != FALSE) == hover)
        return;
    m_bHover = hover;
    Invalidate(false);
}

void CIrrButton::SetCheck(BYTE mark)
{
    // Unlike CGDIBitmapBtn, the mark is compared by value, so going from 1 to 2 redraws.
    if (mark != m_nMark) {
        m_nMark = mark;
        Invalidate();
    }
    // A mark set while a press holds the capture ends that press: the capture is released, the
    // hover look is cleared and the button is redrawn at once.
    if (::GetCapture() == m_hWnd) {
        ::ReleaseCapture();
        m_bCaptured = FALSE;
        m_bHover = FALSE;
        RedrawAtOnce();
    }
}

HBITMAP CIrrButton::FaceBitmap(ButtonFace face) const
{
    return m_bmpFaces[FaceIndex(face)];
}

bool CIrrButton::PreTranslateMessage(MSG& msg)
{
    m_ToolTip.Relay(m_hWnd, msg);
    return CButton::PreTranslateMessage(msg);
}

void CIrrButton::PreSubclassWindow()
{
    // CreateShaped creates the window without BS_OWNERDRAW, so the style is added here.
    ModifyStyle(0, BS_OWNERDRAW);
}

LRESULT CIrrButton::DefWindowProc(UINT msg, WPARAM wp, LPARAM lp)
{
    // A double click counts as a second press.
    if (msg == WM_LBUTTONDBLCLK)
        msg = WM_LBUTTONDOWN;
    // The translation happens only at this level. WndProc has no case for double clicks, so they
    // never post the WM_COMMAND that a first press posts.
    return CButton::DefWindowProc(msg, wp, lp);
}

LRESULT CIrrButton::WndProc(UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_ERASEBKGND:
        // TRUE reports the background as erased, and DrawItem then covers the client.
        return TRUE;
    case WM_MOUSEMOVE:
        // Beside the region the pointer is over the parent, whatever window
        // the platform gave the move to: the parent's hints follow it there.
        if (!TrackRegionHover(PointFromLParam(lp)))
            ForwardMouseMove(m_hWnd, static_cast<UINT>(wp), PointFromLParam(lp));
        // The default handling runs whether or not the point was in the region.
        return DefWindowProc(msg, wp, lp);
    case WM_LBUTTONDOWN: {
        HWND target = GetOwner() ? GetOwner() : GetParent();
        ::PostMessageW(target, WM_COMMAND, 0, reinterpret_cast<LPARAM>(m_hWnd));
        if (!m_bCaptured) {
            ::SetCapture(m_hWnd);
            // The flag keeps a repeated press from asking for the capture again.
            m_bCaptured = TRUE;
        }
        return DefWindowProc(msg, wp, lp);
    }
    case WM_MOUSELEAVE:
        // A leave request ends when WM_MOUSELEAVE arrives, so the next move inside asks again.
        m_bLeaveHeard = false;
        if (m_bHover) {
            m_bHover = FALSE;
            RedrawAtOnce();
        }
        return 0;
    case WM_CAPTURECHANGED:
        // Another window took the pointer (a dialog opened by the click, a
        // button under the pointer): the tab no longer hears it leave, so
        // its hover look ends here; the next move over it lights it again.
        if (reinterpret_cast<HWND>(lp) != m_hWnd) {
            m_bCaptured = FALSE;
            m_bLeaveHeard = false;
            if (m_bHover) {
                m_bHover = FALSE;
                Invalidate(false);
            }
        }
        return DefWindowProc(msg, wp, lp);
    case WM_LBUTTONUP:
        if (m_bCaptured) {
            ::ReleaseCapture();
            m_bCaptured = FALSE;
        }
        // The capture is released before the release point is checked, so the hover look follows
        // where the button was let go.
        TrackRegionHover(PointFromLParam(lp));
        return DefWindowProc(msg, wp, lp);
    default:
        return CButton::WndProc(msg, wp, lp);
    }
}

bool CIrrButton::TrackRegionHover(POINT pt)
{
    HRGN shape = ::CreateRectRgn(0, 0, 0, 0);
    bool inside = false;
    // With no window region the point counts as outside and the hover look goes off.
    if (::GetWindowRgn(m_hWnd, shape) != ERROR) {
        RECT box{};
        ::GetRgnBox(shape, &box);
        // The box test rejects most outside points before PtInRegion is called.
        inside = ::PtInRect(&box, pt) && ::PtInRegion(shape, pt.x, pt.y);
    }
    ::DeleteObject(shape);
    if (inside) {
        if (!m_bLeaveHeard) {
            TRACKMOUSEEVENT tme{sizeof(tme), TME_LEAVE, m_hWnd, HOVER_DEFAULT};
            m_bLeaveHeard = ::TrackMouseEvent(&tme) != FALSE;
        }
        // An already-lit button returns without redrawing, so moves inside repaint only on entry.
        // Every move outside redraws, even when the look is already off.
        if (m_bHover)
            return true;
        m_bHover = TRUE;
    } else {
        m_bHover = FALSE;
    }
    RedrawAtOnce();
    return inside;
}

void CIrrButton::RedrawAtOnce()
{
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CIrrButton::DrawItem(const DRAWITEMSTRUCT& dis)
{
    // The caption is the window text, read on every draw.
    const std::wstring caption = GetWindowText();
    const RECT client = GetClientRect();
    const int w = client.right;
    const int h = client.bottom;

    const FaceChoice choice = ChooseIrrButtonFace(
        m_bCheckMode != FALSE, m_nMark != 0, (dis.itemState & ODS_SELECTED) != 0,
        (dis.itemState & ODS_DISABLED) != 0, m_bHover != FALSE);
    const HBITMAP face = FaceBitmap(choice.face);
    COLORREF colour = m_crNormalCaption;
    // Only Pressed and Hover change the colour, so a Disabled choice keeps the normal caption
    // colour.
    if (choice.colour == CaptionColour::Pressed)
        colour = m_crPressedCaption;
    else if (choice.colour == CaptionColour::Hover)
        colour = m_crHoverCaption;

    // The face and its caption are composed off-screen in window coordinates,
    // so the faces keep no caption of an earlier draw.
    HDC dc = dis.hDC;
    // The face and caption are composed in a memory DC on a top-down DIB the size of the client.
    CMemDC off(dc);
    void* bits = nullptr;
    CBitmap canvas(CreateTopDownDib(dc, w, h, &bits));
    CSelectObject selCanvas(off, canvas);
    if (face) {
        const HDC mem = ScratchDC(ScratchSlot::Source);
        CSelectObject sel(mem, face);
        ::BitBlt(off, 0, 0, w, h, mem, 0, 0, SRCCOPY);
    }
    if (!caption.empty()) {
        ::SetBkMode(off, TRANSPARENT);
        ::SetTextColor(off, colour);
        CFont font(CreateSkinFont(14, 300));
        CSelectObject selFont(off, font);
        // The origin comes from the centre in parent coordinates and is moved by the box corner.
        // For example, (160, 50) with a box at (100, 40) draws at (60, 10).
        const Point at = IrrCaptionOrigin(m_ptCaptionCentre, caption.size());
        ::TextOutW(off, at.x - m_rcRegionBox.left, at.y - m_rcRegionBox.top, caption.c_str(),
                   static_cast<int>(caption.size()));
    }
    const CRgn clip(::CreateRectRgn(0, 0, 0, 0));
    const bool shaped = ::GetWindowRgn(m_hWnd, clip) != ERROR;
    // The window's region clips the final copy, so nothing outside the shape is painted. The clip
    // is then removed, leaving the DC as it was; without a region the whole client is copied.
    if (shaped)
        ::SelectClipRgn(dc, clip);
    ::BitBlt(dc, 0, 0, w, h, off, 0, 0, SRCCOPY);
    if (shaped)
        ::SelectClipRgn(dc, nullptr);
}

} // namespace k47
