// SPDX-License-Identifier: MIT
#pragma once
// A quick second click on an owner-drawn button: the platform turns it into
// a lone BN_DOUBLECLICKED, without the press and the BN_CLICKED of a click,
// so a page that listens for clicks misses it and one that takes any
// command as a click counts it. The skinned buttons hand it on as a second
// press instead; a button whose owner asks for the pair (a path field
// opening its chooser) also sends BN_DOUBLECLICKED once the second click is
// over.

#include "framework/win32.h"

namespace k47 {

class CQuickClick {
public:
    // WM_LBUTTONDBLCLK arrived: the message the platform's button gets instead.
    UINT OnDoubleClick()
    {
        m_bSecondClick = true;
        return WM_LBUTTONDOWN;
    }
    // WM_LBUTTONUP arrived: whether it ends the second click of a pair.
    bool TakeSecondClick()
    {
        const bool second = m_bSecondClick;
        m_bSecondClick = false;
        return second;
    }
    // After the platform handled the second click's WM_LBUTTONUP at client
    // point lp: tells the parent about the pair when it ended over the button.
    static void NotifyPair(HWND button, LPARAM lp);

private:
    bool m_bSecondClick = false;
};

} // namespace k47
