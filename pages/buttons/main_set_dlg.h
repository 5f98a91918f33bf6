// SPDX-License-Identifier: MIT
#pragma once
// The button assignment page: seven slanted tabs, one per mouse button; a
// tab opens the key setting panel for its button and commits the choice to
// the button's record.

#include "controls/irr_button.h"
#include "pages/common/skin_page.h"

#include <array>

namespace k47 {

class CSettingDlg;

class CMainSetDlg : public CSkinPage {
public:
    CMainSetDlg();
    // Shows the seven assignments of g_ButtonSettings again: a tab is ticked
    // while its button's function differs from its default.
    void RefreshFromSettings() override;
    bool TakesHookInput() const override { return true; }
    // Closes the key setting panel when one is open (WM_CLOSE, sent). The
    // open panel is the page's hook-input child.
    void CloseKeyPanel();

    CIrrButton& Tab(int i) { return m_tabs[static_cast<std::size_t>(i)]; }

    // The last event the hooks forwarded while this page captured keys.
    WPARAM m_nLastInput = 0;
    // The button whose panel is open, -1 when none; the open panel.
    int m_nEditButton = -1;
    CSettingDlg* m_pSettingDlg = nullptr;

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(WPARAM wp, LPARAM lp) override;
    void OnHookInput(WPARAM wp, LPARAM lp) override;

private:
    void OpenKeyPanel(int button);
    void CommitPanelChoice(int button, const CSettingDlg& panel);
    void ShowTabMark(int button);

    std::array<CIrrButton, 7> m_tabs;
};

} // namespace k47
