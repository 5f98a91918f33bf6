// SPDX-License-Identifier: MIT
#pragma once
// The hover look of a skinned button, kept with the pointer capture: the
// button takes the capture when the pointer comes over it (so it hears the
// pointer leave) and gives it back when the pointer has left.

#include "framework/win32.h"

namespace k47 {

class CHoverTracker {
public:
    bool IsHover() const { return m_bHover; }
    // Sets the look and redraws the button when it changes.
    void SetHover(HWND button, bool hover);

    // WM_MOUSEMOVE at a client point of the button.
    void OnMouseMove(HWND button, UINT flags, POINT pt);
    // The button lost the focus: no hover look.
    void OnKillFocus(HWND button);
    // Someone else took the capture: let go of it and redraw.
    void OnCaptureChanged(HWND button);

private:
    bool m_bHover = false;
};

} // namespace k47
