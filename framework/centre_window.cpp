// SPDX-License-Identifier: MIT
#include "framework/centre_window.h"

namespace k47 {

void CentreOnScreen(HWND wnd, int width, int height)
{
    // The metrics give the full-screen area; a window larger than that gets a negative position,
    // and integer division rounds an odd remainder toward zero.
    const int cx = ::GetSystemMetrics(SM_CXFULLSCREEN);
    const int cy = ::GetSystemMetrics(SM_CYFULLSCREEN);
    ::SetWindowPos(wnd, nullptr, (cx - width) / 2, (cy - height) / 2, width, height,
                   SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace k47
