// SPDX-License-Identifier: MIT
#pragma once
// Where a key goes in the skinned windows: no page, panel or main window ends
// from the keyboard, yet a focused control that handles a key itself (an
// entry renamed in place ends on Enter and Escape) still gets it, and the
// main window alone answers Alt+F4.

#include "framework/win32.h"

namespace k47 {

enum class KeyRoute {
    Default,   // the window's own dialog handling
    Deliver,   // straight to the focused control
    Swallow,   // nowhere
    ToParent,  // past this window to the one that holds it
    HideFrame, // the main window hides to the tray
};

// True when the control the key is for wants it whole (WM_GETDLGCODE).
bool FocusWantsKey(const MSG& msg);

// Enter, Escape, Space and the extra key (0: none, VK_F1 for some pages) are
// swallowed unless the focused control wants them; system keys are left to
// the main window.
KeyRoute PageKeyRoute(const MSG& msg, WPARAM extraKey = 0);
// The same for the main window, where Alt+F4 hides it.
KeyRoute FrameKeyRoute(const MSG& msg);

// Translates and dispatches msg; true, so the caller reports it consumed.
bool DeliverKey(MSG& msg);

} // namespace k47
