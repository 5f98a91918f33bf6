// SPDX-License-Identifier: MIT
#pragma once
// How the main window writes a hint into its strip: one font and colour,
// the text rectangle of the skin layout. The end-to-end tests draw the hint
// they expect with the same function and compare it with the screen.

#include "framework/win32.h"

namespace k47 {

// The strip's font, owned by the caller.
HFONT CreateHintFont();
// Draws text over the backdrop already painted on dc (main window client
// coordinates).
void DrawHintText(HDC dc, HFONT font, const wchar_t* text);

} // namespace k47
