// SPDX-License-Identifier: MIT
#pragma once

#include "framework/win32.h"

namespace k47 {

// Two memory DCs kept for each thread that asks for them. Pictures are cut
// and put on windows through them instead of through a DC made each time:
// under Wine every DC made is a trip to the display driver, which looks up
// the font settings of X for the DC's default font, and a page cuts and
// paints hundreds of faces. A caller holds a picture in one only for the
// length of its own blits (CSelectObject), so the selections nest.
enum class ScratchSlot { Source, Target };
HDC ScratchDC(ScratchSlot slot);

} // namespace k47
