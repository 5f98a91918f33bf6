// SPDX-License-Identifier: MIT
#pragma once
// How a window asks the main window for hints: the targets under the pointer
// (the one hit test of hint_targets) each post WM_SHOW_HINT with their code.

#include "framework/win32.h"
#include "pages/model/hint_targets.h"

#include <cstddef>
#include <iterator>

namespace k47 {

// A control's window rectangle in the client coordinates of window, with code.
HintTarget HintTargetOf(HWND control, HWND window, HintCode code);

// Posts WM_SHOW_HINT (wParam 0, lParam code) to target for every target
// whose rectangle, grown by grow pixels, holds pt; in target order.
void AskHints(HWND target, const HintTarget* targets, std::size_t count, POINT pt,
              int grow = kHintGrow);

template <typename Targets>
void AskHints(HWND target, const Targets& targets, POINT pt, int grow = kHintGrow)
{
    AskHints(target, std::data(targets), std::size(targets), pt, grow);
}

} // namespace k47
