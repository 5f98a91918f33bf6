// SPDX-License-Identifier: MIT
#include "pages/common/page_hints.h"

#include "config/window_messages.h"

namespace k47 {

HintTarget HintTargetOf(HWND control, HWND window, HintCode code)
{
    // The screen rectangle is mapped into the window's client coordinates by treating its two
    // corners as two POINTs.
    RECT rc{};
    ::GetWindowRect(control, &rc);
    ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rc), 2);
    return HintTarget{Rect{rc.left, rc.top, rc.right, rc.bottom}, code};
}

void AskHints(HWND target, const HintTarget* targets, std::size_t count, POINT pt, int grow)
{
    // With no window to post to, nothing is asked.
    if (!target)
        return;
    for (HintCode code : HintCodesAt(targets, count, Point{pt.x, pt.y}, grow))
        ::PostMessageW(target, WM_SHOW_HINT, 0, static_cast<LPARAM>(code));
}

} // namespace k47
