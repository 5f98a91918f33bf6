// SPDX-License-Identifier: MIT
#pragma once
// The button assignment page.

#include "pages/common/skin_page.h"

namespace k47 {

class CMainSetDlg : public CSkinPage {
public:
    CMainSetDlg();
    // Shows the seven assignments of g_ButtonSettings again.
    void RefreshFromSettings() override;
    bool TakesHookInput() const override { return true; }
    // Closes the key setting panel when one is open (WM_CLOSE, sent). The
    // open panel is the page's hook-input child.
    void CloseKeyPanel();

    // The last event the hooks forwarded while this page captured keys.
    WPARAM m_nLastInput = 0;

protected:
    void OnHookInput(WPARAM wp, LPARAM lp) override;
};

} // namespace k47
