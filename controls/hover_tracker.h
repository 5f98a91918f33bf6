// SPDX-License-Identifier: MIT
#pragma once
// The hover look of a skinned button. The button asks to hear the pointer
// leave (TrackMouseEvent) rather than holding the pointer capture: a button
// that kept the capture for its look took the first click after a quick
// move onto another window (a menu it opened, the tray, another program).

#include "framework/win32.h"

namespace k47 {

class CHoverTracker {
public:
    bool IsHover() const { return m_bHover; }
    // Sets the look and redraws the button when it changes.
    void SetHover(HWND button, bool hover);

    // WM_MOUSEMOVE at a client point of the button.
    void OnMouseMove(HWND button, UINT flags, POINT pt);
    // WM_MOUSELEAVE: the pointer has left the button.
    void OnMouseLeave(HWND button);
    // The button lost the focus: no hover look.
    void OnKillFocus(HWND button);
    // The capture of a press ended or another window took it: the look
    // follows where the pointer is now.
    void OnCaptureChanged(HWND button);

private:
    void HearLeave(HWND button);

    bool m_bHover = false;
    bool m_bLeaveHeard = false;
};

// The pointer lies over the window (no other window covers it there).
bool PointerOver(HWND window);

} // namespace k47
