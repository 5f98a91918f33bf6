// SPDX-License-Identifier: MIT
#include "controls/hover_tracker.h"

namespace k47 {

bool PointerOver(HWND window)
{
    POINT cursor{};
    return ::GetCursorPos(&cursor) && ::WindowFromPoint(cursor) == window;
}

void CHoverTracker::SetHover(HWND button, bool hover)
{
    if (m_bHover == hover)
        return;
    m_bHover = hover;
    ::InvalidateRect(button, nullptr, TRUE);
}

void CHoverTracker::HearLeave(HWND button)
{
    if (m_bLeaveHeard)
        return;
    TRACKMOUSEEVENT tme{sizeof(tme), TME_LEAVE, button, HOVER_DEFAULT};
    m_bLeaveHeard = ::TrackMouseEvent(&tme) != FALSE;
}

void CHoverTracker::OnMouseMove(HWND button, UINT flags, POINT pt)
{
    // A drag that started elsewhere passes over without a look.
    if ((flags & MK_LBUTTON) && !m_bHover)
        return;
    // Moves reach a button that is not under the pointer only while it holds
    // the capture of a press.
    bool over = true;
    if (::GetCapture() == button) {
        POINT screen = pt;
        ::ClientToScreen(button, &screen);
        over = ::WindowFromPoint(screen) == button;
    }
    const HWND owner = ::GetWindow(button, GW_OWNER);
    const bool look = over && ::GetActiveWindow() && (owner || ::GetParent(button));
    if (look)
        HearLeave(button);
    SetHover(button, look);
}

void CHoverTracker::OnMouseLeave(HWND button)
{
    m_bLeaveHeard = false;
    SetHover(button, false);
}

void CHoverTracker::OnKillFocus(HWND button)
{
    m_bHover = false;
    ::InvalidateRect(button, nullptr, TRUE);
}

void CHoverTracker::OnCaptureChanged(HWND button)
{
    if (!m_bHover)
        return;
    if (!PointerOver(button)) {
        SetHover(button, false);
        return;
    }
    // A capture may have ended the leave request.
    m_bLeaveHeard = false;
    HearLeave(button);
    ::InvalidateRect(button, nullptr, TRUE);
}

} // namespace k47
