// SPDX-License-Identifier: MIT
#pragma once
// Where the program's top-level windows and its pages first go: centred on
// the screen's full-screen area (the desktop less the task bar and a
// caption), integer division, at the size of their picture.

#include "framework/win32.h"

namespace k47 {

void CentreOnScreen(HWND wnd, int width, int height);

} // namespace k47
