// SPDX-License-Identifier: MIT
#include "controls/gdi_bitmap_btn.h"

#include "config/window_messages.h"
#include "controls/model/button_face.h"
#include "framework/msg.h"
#include "framework/scratch_dc.h"

namespace k47 {

// Maps the child's client point into the parent's client coordinates and posts, rather than sends,
// WM_MOUSEMOVE with the flags unchanged as wParam. The parent therefore handles the move only
// after the child's own message has returned.
void ForwardMouseMove(HWND child, UINT flags, POINT pt)
{
    HWND parent = ::GetParent(child);
    // A window with no parent has nobody to tell, so the move is dropped.
    if (!parent)
        return;
    ::MapWindowPoints(child, parent, &pt, 1);
    ::PostMessageW(parent, WM_MOUSEMOVE, flags, LParamFromPoint(pt));
}

// WM_MOUSELEAVE carries no point, so the cursor is read and turned into child-client coordinates.
// These can lie outside the child, for example negative or beyond its size, and after mapping they
// land where the pointer really is in the parent.
void ForwardPointerLeave(HWND child)
{
    POINT pt{};
    if (!::GetCursorPos(&pt))
        return;
    ::ScreenToClient(child, &pt);
    // The flags are 0, so no button or key state is reported with the leave.
    ForwardMouseMove(child, 0, pt);
}

CGDIBitmapBtn::~CGDIBitmapBtn() = default;

bool CGDIBitmapBtn::Create(HWND parent, const RECT& rect)
{
    return CButton::Create(L"", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, rect, parent, 0);
}

void CGDIBitmapBtn::SetPageBitmaps(HBITMAP normal, HBITMAP hover, HBITMAP pressed, HBITMAP disabled,
                                   int left, int top, int right, int bottom)
{
    // The faces pair with their sources by index in the order normal, hover, pressed, disabled.
    // CIrrButton takes pressed before hover, so the two classes' argument orders differ.
    const HBITMAP sources[4] = {normal, hover, pressed, disabled};
    CBitmap* targets[4] = {&m_bmpNormal, &m_bmpHover, &m_bmpPressed, &m_bmpDisabled};
    for (int i = 0; i < 4; ++i) {
        if (!sources[i])
            continue;
        // The piece is right - left by bottom - top. For example, (10, 20, 90, 44) cuts an 80x24
        // picture starting at (10, 20).
        targets[i]->Attach(CopyBitmapPart(sources[i], left, top, right - left, bottom - top));
    }
    // Clears the border and the tab stop, so Tab never lands on the button.
    ModifyStyle(WS_BORDER | WS_TABSTOP, 0);
}

void CGDIBitmapBtn::SetBitmaps(HBITMAP normal, HBITMAP hover, HBITMAP pressed, HBITMAP disabled)
{
    // Unlike SetPageBitmaps, every handle is attached here, null ones included.
    m_bmpNormal.Attach(normal);
    m_bmpHover.Attach(hover);
    m_bmpPressed.Attach(pressed);
    m_bmpDisabled.Attach(disabled);
}

void CGDIBitmapBtn::SetCaption(const wchar_t* text)
{
    // A null text becomes an empty caption, and an empty caption makes DrawItem copy the face
    // alone.
    m_strCaption = text ? text : L"";
    // The window text carries the caption too, for whatever reads windows
    // (screen readers, the end-to-end tests); the face is drawn from the caption.
    if (m_hWnd && GetWindowText() != m_strCaption)
        SetWindowText(m_strCaption.c_str());
    Invalidate();
}

void CGDIBitmapBtn::SetCaptionColours(COLORREF normal, COLORREF hover, COLORREF pressed)
{
    m_crNormalCaption = normal;
    m_crHoverCaption = hover;
    m_crPressedCaption = pressed;
    // The window check lets the colours be set before Create.
    if (m_hWnd)
        Invalidate();
}

void CGDIBitmapBtn::SetCheck(BOOL mark)
{
    // Compares only truth values, so SetCheck(2) over a mark of TRUE changes nothing and does not
    // redraw.
    if ((mark != FALSE) == (m_bMark != FALSE))
        return;
    m_bMark = mark;
    Invalidate();
}

void CGDIBitmapBtn::SetTooltipText(const wchar_t* text)
{
    m_ToolTip.SetText(m_hWnd, text);
}

bool CGDIBitmapBtn::PreTranslateMessage(MSG& msg)
{
    // The tooltip sees every pretranslated message of the button before the base class does.
    m_ToolTip.Relay(m_hWnd, msg);
    return CButton::PreTranslateMessage(msg);
}

void CGDIBitmapBtn::PreSubclassWindow()
{
    // Drops the tab stop also for windows that are subclassed rather than created here.
    ModifyStyle(WS_TABSTOP, 0);
}

LRESULT CGDIBitmapBtn::WndProc(UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_KILLFOCUS: {
        // The default handling runs first, and the hover look is cleared and redrawn after it.
        const LRESULT r = DefWindowProc(msg, wp, lp);
        m_hover.OnKillFocus(m_hWnd);
        return r;
    }
    case WM_MOUSEMOVE: {
        const LRESULT r = DefWindowProc(msg, wp, lp);
        OnMouseMove(static_cast<UINT>(wp), PointFromLParam(lp));
        return r;
    }
    case WM_CAPTURECHANGED:
        // The tracker checks where the pointer is before the default handling runs.
        m_hover.OnCaptureChanged(m_hWnd);
        return DefWindowProc(msg, wp, lp);
    case WM_MOUSELEAVE:
        m_hover.OnMouseLeave(m_hWnd);
        // The leave is forwarded so the parent's hints follow the pointer. Returning 0 skips the
        // default handling.
        ForwardPointerLeave(m_hWnd);
        return 0;
    case WM_ERASEBKGND:
        // Returns 0 without erasing, leaving the client to DrawItem.
        return 0;
    case WM_LBUTTONDBLCLK:
        // A quick second click is a click like the first.
        OnLButtonDown();
        // The default procedure gets whatever message m_quickClick.OnDoubleClick returns, in place
        // of WM_LBUTTONDBLCLK.
        return DefWindowProc(m_quickClick.OnDoubleClick(), wp, lp);
    case WM_LBUTTONDOWN:
        OnLButtonDown();
        return DefWindowProc(msg, wp, lp);
    case WM_LBUTTONUP: {
        if (m_bMouseNotify)
            ::PostMessageW(GetParent(), WM_BUTTON_MOUSE, WM_LBUTTONUP,
                           reinterpret_cast<LPARAM>(m_hWnd));
        // The second-click flag and the handle are taken before the default handling, which issues
        // the click notification. NotifyPair then works from these saved values, not from members.
        const bool second = m_quickClick.TakeSecondClick();
        HWND self = m_hWnd;
        const LRESULT r = DefWindowProc(msg, wp, lp);
        if (second && m_bPairNotify)
            CQuickClick::NotifyPair(self, lp);
        return r;
    }
    default:
        return CButton::WndProc(msg, wp, lp);
    }
}

void CGDIBitmapBtn::OnMouseMove(UINT flags, POINT pt)
{
    // A drag that began elsewhere is ignored here as a whole: there is no redraw and no move
    // forwarded to the parent.
    if ((flags & MK_LBUTTON) && !m_hover.IsHover())
        return;
    m_hover.OnMouseMove(m_hWnd, flags, pt);
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
    // The parent hears the move only after the hover look is updated.
    ForwardMouseMove(m_hWnd, flags, pt);
}

void CGDIBitmapBtn::OnLButtonDown()
{
    // The owner is activated if there is one, otherwise the parent.
    HWND target = GetOwner() ? GetOwner() : GetParent();
    if (target && ::GetActiveWindow() != target)
        ::SetActiveWindow(target);
    // A double click also calls this, so a quick pair of clicks flips the mark twice.
    if (m_bSelfToggle) {
        m_bMark = !m_bMark;
        Invalidate();
    }
    // WM_BUTTON_MOUSE carries the mouse message in wParam and the button's handle in lParam, the
    // same as for the release.
    if (m_bMouseNotify)
        ::PostMessageW(GetParent(), WM_BUTTON_MOUSE, WM_LBUTTONDOWN,
                       reinterpret_cast<LPARAM>(m_hWnd));
}

void CGDIBitmapBtn::DrawItem(const DRAWITEMSTRUCT& dis)
{
    BitmapBtnState state;
    state.checkMode = m_bCheckMode != FALSE;
    state.mark = m_bMark != FALSE;
    state.selected = (dis.itemState & ODS_SELECTED) != 0;
    state.disabled = (dis.itemState & ODS_DISABLED) != 0;
    state.hover = m_hover.IsHover();
    state.hoverLook = m_bHoverLook != FALSE;
    const FaceChoice choice = ChooseBitmapBtnFace(state);

    // These start as the normal face and colour. Only a choice other than Normal replaces them,
    // and the disabled caption uses the fixed kDisabledCaption.
    HBITMAP face = m_bmpNormal;
    COLORREF colour = m_crNormalCaption;
    switch (choice.face) {
    case ButtonFace::Pressed:
        face = m_bmpPressed;
        break;
    case ButtonFace::Hover:
        face = m_bmpHover;
        break;
    case ButtonFace::Disabled:
        face = m_bmpDisabled;
        break;
    case ButtonFace::Normal:
        break;
    }
    switch (choice.colour) {
    case CaptionColour::Pressed:
        colour = m_crPressedCaption;
        break;
    case CaptionColour::Hover:
        colour = m_crHoverCaption;
        break;
    case CaptionColour::Disabled:
        colour = kDisabledCaption;
        break;
    case CaptionColour::Normal:
        break;
    }

    const RECT client = GetClientRect();
    // The client rectangle starts at (0, 0), so right and bottom are the width and height.
    const int w = client.right;
    const int h = client.bottom;
    HDC dc = dis.hDC;
    // With no caption the face goes straight onto the item DC with no off-screen buffer or font,
    // and a null face draws nothing.
    if (m_strCaption.empty()) {
        if (face) {
            const HDC mem = ScratchDC(ScratchSlot::Source);
            CSelectObject sel(mem, face);
            ::BitBlt(dc, 0, 0, w, h, mem, 0, 0, SRCCOPY);
        }
        return;
    }

    COffscreenDC off(dc, w, h);
    if (face) {
        const HDC mem = ScratchDC(ScratchSlot::Source);
        CSelectObject sel(mem, face);
        ::BitBlt(off, 0, 0, w, h, mem, 0, 0, SRCCOPY);
    }
    ::SetBkMode(off, TRANSPARENT);
    ::SetTextColor(off, colour);
    // The font size is 20 for a large caption and 14 otherwise.
    CFont font(CreateSkinFont(m_bLargeCaptionFont ? 20 : 14, 300));
    CSelectObject selFont(off, font);
    // Only the text height, extent.cy, is used to place the caption.
    SIZE extent{0, 0};
    ::GetTextExtentPoint32W(off, m_strCaption.c_str(), static_cast<int>(m_strCaption.size()),
                            &extent);
    const Rect stored{m_rcCaption.left, m_rcCaption.top, m_rcCaption.right, m_rcCaption.bottom};
    // The pressed flag compares colour values. If the normal and pressed caption colours are
    // equal, a normal face also passes true.
    const Rect r = BitmapBtnCaptionRect(w, h, extent.cy, m_bUseCaptionRect != FALSE, stored,
                                        colour == m_crPressedCaption);
    RECT rc{r.left, r.top, r.right, r.bottom};
    ::DrawTextW(off, m_strCaption.c_str(), static_cast<int>(m_strCaption.size()), &rc,
                DT_CENTER | DT_SINGLELINE | DT_WORDBREAK | DT_NOCLIP | DT_END_ELLIPSIS);
}

} // namespace k47
