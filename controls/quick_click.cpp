// SPDX-License-Identifier: MIT
#include "controls/quick_click.h"

#include "framework/msg.h"

namespace k47 {

void CQuickClick::NotifyPair(HWND button, LPARAM lp)
{
    // The button may be gone by the time the second click is over.
    if (!::IsWindow(button))
        return;
    RECT client{};
    ::GetClientRect(button, &client);
    const POINT pt = PointFromLParam(lp);
    HWND parent = ::GetParent(button);
    // The notice is sent only when the release is inside the client rectangle and the button has a
    // parent.
    if (!parent || !::PtInRect(&client, pt))
        return;
    // WM_COMMAND carries the control id in the low word, BN_DOUBLECLICKED in the high word, and
    // the button's handle in lParam.
    const auto id = static_cast<WORD>(::GetDlgCtrlID(button));
    ::SendMessageW(parent, WM_COMMAND, MAKEWPARAM(id, BN_DOUBLECLICKED),
                   reinterpret_cast<LPARAM>(button));
}

} // namespace k47
