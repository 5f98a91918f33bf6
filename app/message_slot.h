// SPDX-License-Identifier: MIT
#pragma once
// The main window's own messages, one at a time: a newer one (the lost
// mouse's) takes the place of the one shown.

#include "framework/win32.h"

namespace k47 {

class CInfoDlg;

class CMessageSlot {
public:
    // Runs dlg modally over owner; the one shown before comes back after it.
    void Run(CInfoDlg& dlg, HWND owner);
    // The auto-closing message in the interface's language, over window
    // while it is visible.
    void ShowTimed(HWND window, const wchar_t* english, const wchar_t* chinese);
    // The message shown now goes.
    void CloseShown();

private:
    CInfoDlg* m_pShown = nullptr;
};

} // namespace k47
