// SPDX-License-Identifier: MIT
#include "controls/hover_tracker.h"

namespace k47 {

void CHoverTracker::SetHover(HWND button, bool hover)
{
    if (m_bHover == hover)
        return;
    m_bHover = hover;
    ::InvalidateRect(button, nullptr, TRUE);
}

void CHoverTracker::OnMouseMove(HWND button, UINT flags, POINT pt)
{
    // A drag that started elsewhere passes over without a look.
    if ((flags & MK_LBUTTON) && !m_bHover)
        return;
    const HWND owner = ::GetWindow(button, GW_OWNER);
    if (::GetCapture() != button && ::GetActiveWindow() && (owner || ::GetParent(button))) {
        m_bHover = true;
        ::SetCapture(button);
        ::InvalidateRect(button, nullptr, TRUE);
        return;
    }
    POINT screen = pt;
    ::ClientToScreen(button, &screen);
    if (::WindowFromPoint(screen) != button) {
        SetHover(button, false);
        if (!(flags & MK_LBUTTON))
            ::ReleaseCapture();
    }
}

void CHoverTracker::OnKillFocus(HWND button)
{
    m_bHover = false;
    ::InvalidateRect(button, nullptr, TRUE);
}

void CHoverTracker::OnCaptureChanged(HWND button)
{
    if (m_bHover) {
        ::ReleaseCapture();
        ::InvalidateRect(button, nullptr, TRUE);
    }
}

} // namespace k47
